/*
 * Tests the driver's autoplayer on the fixture's levels, first one level at a time through Play
 * and then over several through PlayCampaign. Each test plants its starting point in the
 * preferences or the level's settings, lets a skill play, and judges the outcome it returns
 * together with the game's own state. The campaign tests start from awkward places, such as no
 * hearts, a wrong screen or an unknown kitchen, which the autoplayer has to get out of by itself.
 */
#include "core/game_test_constan.h"
#include "core/game_test_setting.h"
#include "core/keys.h"
#include "map/ui_map_handle.h"
#include "support/level_test.h"

namespace dunelark {
namespace {

using driver::Outcome;
using driver::Skill;

struct Service {
    const char* name;
    int level, dishes, upgrades;
    Skill skill;
};

class WholeMenu : public LevelTest, public testing::WithParamInterface<Service> {};

TEST_P(WholeMenu, IsServedWithNothingBurntOrThrownAway) {
    // Overwrites the stored level of every upgrade with the one under test, before the level
    // opens; the current value in the pair is ignored.
    for (auto [key, level] : GameTestSetting::GetUpgradeState()) engine::Prefs::SetInt(key, GetParam().upgrades);
    StartLevel(GetParam().level);
    const driver::PlayResult result = Play(GetParam().skill);
    EXPECT_EQ(result.outcome, Outcome::Won);
    EXPECT_EQ(result.stars, 3);
    EXPECT_EQ(State().dishes, GetParam().dishes);
    EXPECT_FALSE(GameTestSetting::isItemFire || GameTestSetting::isItemRecebin);
}

// Each of the two levels is served by the expert with upgrades at 1 and at 3, and by the casual
// player at 2.
const Service kServices[] = {
    {"BurgerExpert", 30, 14, 1, Skill::Expert},      {"UpgradedBurgerExpert", 30, 14, 3, Skill::Expert},
    {"BurgerCasual", 30, 14, 2, Skill::Casual},      {"BbqExpert", 70, 13, 1, Skill::Expert},
    {"UpgradedBbqExpert", 70, 13, 3, Skill::Expert}, {"BbqCasual", 70, 13, 2, Skill::Casual},
};
// The names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Autoplayer, WholeMenu, testing::ValuesIn(kServices),
                         [](const auto& each) { return each.param.name; });

TEST_F(LevelTest, TheAutoplayerKeepsAConditionThoughCustomersWalkOutOnTheirFood) {
    constexpr int kNoWasteType = 9, kNoBurnType = 11;
    for (const int type : {kNoWasteType, kNoBurnType}) {
        StartLevel(30);
        GameTestSetting::Type_Level = type;
        // Set after StartLevel, over what the level began with. The short time makes customers
        // leave, which isHungry confirms below; winning is not required, only that play does not
        // get stuck and the condition of this type holds.
        GameTestSetting::TIME_CUS = 3;
        EXPECT_NE(Play(Skill::Expert).outcome, Outcome::Stuck);
        EXPECT_TRUE(GameTestSetting::isHungry);
        EXPECT_FALSE(type == kNoWasteType ? GameTestSetting::isItemRecebin : GameTestSetting::isItemFire) << type;
    }
}

TEST_F(LevelTest, AnIdlePlayerStopsAtTheOfferAndThenAtTheLoss) {
    StartLevel(16);
    EXPECT_EQ(Play(Skill::Idle).outcome, Outcome::Offer);
    // The offer has to be closed before the second Play can go on to the loss.
    Tap("offer/close");
    EXPECT_EQ(Play(Skill::Idle).outcome, Outcome::Lost);
    EXPECT_EQ(State().dishes, 0);
}

TEST_F(LevelTest, ACampaignWaitsForAHeartAndBuysTheRecommendedUpgrade) {
    SkipTutorials();
    engine::Prefs::SetInt(keys::kLevels, 8);
    engine::Prefs::SetInt(keys::kCoins, 60);
    engine::Prefs::SetInt(keys::kHearts, 0);
    Launch();
    const auto levels = PlayCampaign(9, Skill::Expert);
    // From 8 up to 9 makes two records, so index 1 is level 9, won at the first attempt.
    ASSERT_EQ(levels.size(), 2U);
    EXPECT_EQ(std::tuple(levels[1].level, levels[1].attempts, levels[1].stars), std::tuple(9, 1, 3));
    EXPECT_EQ(int(GameTestSetting::Pan_Burger_Up), 2);
    // An idle player cannot win, so the campaign gives up with a Refusal that names the level.
    EXPECT_THAT([&] { PlayCampaign(10, Skill::Idle); },
                testing::ThrowsMessage<driver::Refusal>(testing::HasSubstr("lost level 10")));
}

// As after a monkey that opened the burger's upgrades from a pre-level screen, once the BBQ is next.
TEST_F(LevelTest, ACampaignShopsOnlyOnTheUpgradeScreenOfTheKitchenAhead) {
    SkipTutorials();
    engine::Prefs::SetInt(keys::kLevels, 31);
    engine::Prefs::SetInt(keys::kCoins, 1000);
    Launch();
    WaitAndTap("title/play");
    WaitForScene(GameTestConstan::id_map);
    // Whatever lies over the map is dismissed, one second at a time, until the outfits button can
    // be tapped, which shows that the map is free.
    while (!CanTap("map/outfits")) {
        Wait(1);
        for (const char* wayOut : {"claim", "close", "ok", "continue"}) {
            if (CanTap(wayOut)) Tap(wayOut);
        }
    }
    // Opens the burger's upgrades directly, although level 31 is next, so the campaign starts on
    // the wrong upgrade screen.
    UIMapHandle::Instance->onShowUpgradeBurger();
    WaitFor("upgrade/close");
    const auto levels = PlayCampaign(31, Skill::Expert);
    ASSERT_EQ(levels.size(), 1U);
    EXPECT_EQ(levels[0].level, 31);
}

// As after a monkey that wandered off into the seafood restaurant, where the autoplayer cannot cook: with the kitchen
// open, while its goal banner still covers the pause, or with the shop open over it.
TEST_F(LevelTest, ACampaignLeavesAKitchenThatItDoesNotKnow) {
    enum class Over { Nothing, GoalBanner, Shop };
    for (const Over over : {Over::Nothing, Over::GoalBanner, Over::Shop}) {
        SCOPED_TRACE(int(over));
        SkipTutorials();
        engine::Prefs::SetInt(keys::kLevels, 71);
        over == Over::GoalBanner ? LoadLevel(71) : StartLevel(71);
        if (over == Over::Shop) {
            Tap("hud/coins");
            WaitFor("shop/close");
        }
        // Set back only once kitchen 71 is open, so that the campaign finds itself there with
        // level 70 still to play. Winning it moves the stored level on to 71 again, as the last
        // check expects.
        engine::Prefs::SetInt(keys::kLevels, 70);
        const auto levels = PlayCampaign(70, Skill::Expert);
        ASSERT_EQ(levels.size(), 1U);
        EXPECT_EQ(levels[0].level, 70);
        EXPECT_EQ(engine::Prefs::GetInt(keys::kLevels), 71);
    }
}

}  // namespace
}  // namespace dunelark
