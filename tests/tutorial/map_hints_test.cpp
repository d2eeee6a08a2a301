/*
 * Walks through the hints of the map, the upgrade screen and the pre-level screen, and checks
 * where the hand leads and which keys are stored on the way. Reach writes a save in which the
 * wanted hint is still due, OpenMap enters the game on that save, and Follow then takes the taps.
 * A test that needs a different save changes it between Reach and OpenMap, because Reach would
 * overwrite an earlier change and the map acts on what it finds when it opens.
 */
#include "core/game_test_constan.h"
#include "core/game_test_data.h"
#include "core/kitchen_values.h"
#include "hint_fixture.h"
#include "map/manage_level.h"
#include "map/ui_map_handle.h"

namespace dunelark {
namespace {

class MapHints : public HintTest {
protected:
    // Every key but this one is stored.
    void Reach(int level, const std::string& key) {
        SkipTutorials();
        Prefs::SetInt(keys::kLevels, level);
        for (const char* each :
             {keys::kUnlockNofire, keys::kUnlockTimer, keys::kUnlockPrice, keys::kUnlockCupcakeMap}) {
            Prefs::SetString(each, "OK");
        }
        // This key is removed whatever the caller asks for. A test that needs the map's own lesson
        // out of the way stores it again after Reach.
        Prefs::DeleteKey(keys::kTutorialMap);
        Prefs::DeleteKey(key);
    }

    // Without the daily bonus. A beginner's next level then opens by itself.
    void OpenMap() {
        // A game already running is used as it is, and otherwise one is launched on the save as it
        // stands.
        if (!IsRunning()) Launch();
        WaitAndTap("title/play");
        WaitForScene(GameTestConstan::id_map);
        Frame();
        GameTestSetting::isPlayGame = false;
    }
};

// The taps are the steps in order, and leadsTo names the control that must be on screen after the
// last of them.
struct Flow {
    int level;
    std::string key;
    Steps taps;
    const char* leadsTo;
};

void PrintTo(const Flow& flow, std::ostream* out) {
    *out << flow.key;
}

class MapFlows : public MapHints, public testing::WithParamInterface<std::tuple<Flow, Pupil>> {};

TEST_P(MapFlows, EndWhereTheHandLeadsAndStoreTheirKeys) {
    const Flow& flow = std::get<Flow>(GetParam());
    SeatPupil(std::get<Pupil>(GetParam()));
    Reach(flow.level, flow.key);
    // Only the upgrade's key waits for the end of its flow.
    if (pupil == Pupil::Returning && flow.key == keys::kTutorialUpgrade) {
        EarlierLaunch([&] {
            OpenMap();
            Follow(1);
        });
    }
    OpenMap();
    EXPECT_EQ(Follow(), flow.taps);
    EXPECT_TRUE(Prefs::HasKey(flow.key));
    WaitFor(flow.leadsTo);
    EXPECT_FALSE(Step());

    engine::Scenes::Load(GameTestConstan::id_map);
    Wait(4);
    // The next level's screen may have opened by itself during the wait. If not, it is opened
    // here, since a hint that belongs to that screen could not show again without it.
    if (!Shows("prelevel/play")) ManageLevel::Instance->OpenLevelScreen(flow.level);
    Wait(2);
    EXPECT_FALSE(Step()) << "it showed again";
}

// The keys are spelt out instead of taken from the constants, so a constant whose text changes
// makes its flow fail: players' saves already hold the old text.
INSTANTIATE_TEST_SUITE_P(All, MapFlows,
                         testing::Combine(testing::Values(Flow{5, "TutorialUpgrade", {6, 17}, "upgrade/close"},
                                                          Flow{10, "UnlockNofire", {9, 12}, "hud/pause"},
                                                          Flow{15, "UnlockTimer", {10, 12}, "hud/pause"},
                                                          Flow{20, "UnlockPrice", {11, 12}, "hud/pause"},
                                                          Flow{16, "UNLOCK_CUPCAKE_MAP", {14}, "truck/hurry"}),
                                          testing::Values(Pupil::Calm, Pupil::Restless, Pupil::Returning)),
                         [](const auto& each) {
                             return std::get<Flow>(each.param).key + NameOf(std::get<Pupil>(each.param));
                         });

TEST_F(MapHints, TheUpgradeLessonEndsWhenNothingIsRecommended) {
    Reach(5, keys::kTutorialUpgrade);
    OpenMap();
    WaitFor("hint/target");
    // The kitchen is raised to its best while the first hint is already up, so the upgrade screen
    // opens with nothing to recommend. The flow then has one step where it usually has two. Some
    // values have no item, hence the null check.
    for (const KitchenValue& value : KitchenValues::Of(kBurgerRestaurant)) {
        if (value.item) *value.item = 3;
    }
    EXPECT_EQ(Follow(), Steps{map_step::kUpgradeButton});
    EXPECT_TRUE(Prefs::HasKey(keys::kTutorialUpgrade));
    WaitAndTap("upgrade/close");
    WaitFor("prelevel/play");
}

// The lesson ends with the press, whether or not the upgrade could be paid for.
TEST_F(MapHints, TheUpgradeLessonEndsThoughThePlayerCannotPay) {
    Reach(5, keys::kTutorialUpgrade);
    Prefs::SetInt(keys::kCoins, 0);
    OpenMap();
    const auto ranks = GameTestSetting::GetUpgradeState();
    // The extra parentheses keep the macro from splitting the braced list at its comma.
    EXPECT_EQ(Follow(), (Steps{map_step::kUpgradeButton, map_step::kBuyUpgrade}));
    EXPECT_TRUE(Prefs::HasKey(keys::kTutorialUpgrade));
    EXPECT_EQ(GameTestSetting::GetUpgradeState(), ranks);
}

// The no-burn booster opens at level 10 and the timer at 15.
TEST_F(MapHints, TwoBoostersThatOpenAtOnceShowTheLaterHintAndStoreBothKeys) {
    Reach(15, keys::kUnlockTimer);
    // With both keys missing at level 15, both boosters are due. Only the timer is pointed at, yet
    // the other key must be stored too, or its hint would come up on a later visit.
    Prefs::DeleteKey(keys::kUnlockNofire);
    OpenMap();
    EXPECT_EQ(Follow(), (Steps{map_step::kTimerBooster, map_step::kBoosterChosen}));
    EXPECT_TRUE(Prefs::HasKey(keys::kUnlockNofire) && Prefs::HasKey(keys::kUnlockTimer));
}

TEST_F(MapHints, ABoosterHintMakesWayForTheShopWhenThereIsNoneInStock) {
    Reach(10, keys::kUnlockNofire);
    GameTestData::boostTestNoFire = 0;
    OpenMap();
    // With no booster in stock the tap opens the shop, so the step for a chosen booster never
    // follows. Closing the shop must bring back the pre-level screen.
    EXPECT_EQ(Follow(), Steps{map_step::kNoBurnBooster});
    WaitAndTap("shop/close");
    WaitFor("prelevel/play");
}

TEST_F(MapHints, TheTourOfThePreLevelScreenEndsInTheKitchen) {
    Reach(1, keys::kTutorialMap);
    // Reach has just removed this key. Storing it keeps the lesson from starting by itself, so
    // that the call below starts it at a known step.
    Prefs::SetString(keys::kTutorialMap, "Ok");
    OpenMap();
    Wait(3);
    UIMapHandle::Instance->OnShowTutorial(map_step::kLevelButton);
    EXPECT_EQ(Follow(), (Steps{0, 1, 2, 3, 13}));
    WaitFor("hud/pause");
}

}  // namespace
}  // namespace dunelark
