/*
 * Plays a table of levels twice each, once to a win and once with nobody served, and checks the
 * announcement, the offer and what is saved. Each case states the texts and buttons that its level
 * must show. A win must store stars, open the next level and pay the takings, while a loss costs
 * one heart and stores no stars.
 */
#include "level_fixture.h"

namespace dunelark {
namespace {

// A level of each of the 18 types in the burger restaurant, and of each budget, measure and condition in the BBQ.
struct TypeCase {
    int level;
    bool timed;
    const char* goal;
    // Empty means that the level has no extra condition.
    const char* condition = "";
    // Whether the win screen offers win/watch: true for each coin goal, and for level 28, whose
    // goal is dishes.
    bool doublesCoins = false;
};

constexpr const char *kCoins = "Earn 10 coins", *kLikes = "Win 1 likes", *kDishes = "Serve 1 dishes";
constexpr const char *kAnger = "leave angry", *kBurn = "burn", *kWaste = "throw";

constexpr TypeCase kCases[] = {
    {16, false, kCoins, "", true},
    {2, true, kCoins, "", true},
    {8, false, kLikes},
    {10, false, kDishes},
    {11, false, kCoins, kAnger, true},
    {13, true, kCoins, kBurn, true},
    {14, true, kCoins, kWaste, true},
    {15, true, kCoins, kAnger, true},
    {17, false, kCoins, kWaste, true},
    {19, true, kLikes},
    {20, false, kCoins, kBurn, true},
    {22, true, kLikes, kAnger},
    {23, false, kLikes, kAnger},
    {24, false, kDishes, kAnger},
    {26, false, kLikes, kWaste},
    {27, false, kDishes, kWaste},
    {28, false, kDishes, kBurn, true},
    {29, true, kDishes},
    {56, true, kCoins, kBurn, true},
    {63, false, kLikes, kAnger},
    {66, false, kDishes, kWaste},
};

class LevelType : public LevelPlay, public testing::WithParamInterface<TypeCase> {};

TEST_P(LevelType, IsAnnouncedWonAndSaved) {
    const TypeCase& type = GetParam();
    SkipTutorials();
    LoadLevel(type.level);
    WaitUntil([&] { return ShowsText(type.goal); });
    Wait(0.5);
    EXPECT_TRUE(ShowsText(type.condition));
    // A timed level shows its 30 seconds, the others their three customers.
    EXPECT_EQ(TextOf("goal-banner/banner/hook/sign/budget"), type.timed ? "0:30" : "3");
    const int coinsBefore = Wallet::GetCoin();

    const driver::PlayResult result = Play(Skill::Expert);
    // Stops here on a loss, because the win screen awaited below would not come.
    ASSERT_EQ(result.outcome, Outcome::Won);
    WaitFor("win/continue");
    EXPECT_EQ(Prefs::GetInt(keys::Stars(type.level)), result.stars);
    EXPECT_EQ(Prefs::GetInt(keys::kLevels), type.level + 1);
    EXPECT_GT(State().coins, 0);
    EXPECT_EQ(Wallet::GetCoin(), coinsBefore + State().coins);
    EXPECT_EQ(Wallet::GetHeart(), 5);
    EXPECT_EQ(Shows("win/watch"), type.doublesCoins);
}

TEST_P(LevelType, IsLostForOneHeartWhenNobodyIsServed) {
    const TypeCase& type = GetParam();
    StartLevel(type.level);
    IdleUntil("offer/close");
    // The fixture's customers outwait a time level, so only on the others does anyone leave angry.
    const bool angered = !type.timed && std::string_view(type.condition) == kAnger;
    // Level 11 is untimed with the anger condition and gets second-chance, level 15 has the same
    // condition but is timed and gets more-time, and level 16 gets more-customers.
    EXPECT_TRUE(Shows(angered ? "second-chance" : type.timed ? "more-time" : "more-customers"));

    Tap("offer/close");
    WaitFor("lose/replay");
    EXPECT_EQ(Wallet::GetHeart(), 4);
    EXPECT_TRUE(Prefs::GetDate(keys::kTimeHeartBar));
    EXPECT_FALSE(Prefs::HasKey(keys::Stars(type.level)));
    // A first character other than the terminator means that the case has a condition.
    EXPECT_EQ(Shows("lose/condition"), *type.condition != 0);
    EXPECT_EQ(TimesHeard("lose"), 1);
}

// Tests are named after the level, and names within a suite must be unique, so a level may appear
// in the table only once.
INSTANTIATE_TEST_SUITE_P(Level, LevelType, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::to_string(info.param.level); });

}  // namespace
}  // namespace dunelark
