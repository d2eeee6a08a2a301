#include "core/save_repair.h"

#include <algorithm>
#include <regex>

#include "core/item_levels.h"
#include "core/keys.h"
#include "engine/application.h"
#include "support/engine_test.h"

namespace dunelark {
namespace {

namespace Prefs = engine::Prefs;

using SaveRepair = EngineTest;

// A level that makes no sense is told again by the stars: the one after the last level with any. Without a star the
// player starts at the first level, as a new player does.
TEST_F(SaveRepair, ALevelThatMakesNoSenseIsRebuiltOnePastTheLastStarredLevel) {
    const struct {
        const char* name;
        std::vector<int> stars;  // of levels 1, 2, …; 0 for none
        int rebuilt;
    } cases[] = {
        {"eight levels won", {3, 3, 3, 3, 3, 3, 3, 3}, 9},
        {"a level left unstarred on the way", {3, 1, 0, 2}, 5},
        {"no star at all", {}, 1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        Prefs::DeleteAll();
        for (std::size_t level = 1; level <= each.stars.size(); ++level) {
            if (each.stars[level - 1] > 0) Prefs::SetInt(keys::Stars(int(level)), each.stars[level - 1]);
        }
        Prefs::SetString(keys::kLevels, "nine");
        RepairSave();
        EXPECT_EQ(Prefs::GetInt(keys::kLevels, 1), each.rebuilt) << "a save without the level starts at the first";
    }
}

// A level that makes sense is the newest word on it, though stars lie beyond it: so a tester who sets it lower to
// play a level again finds it so at the next launch.
TEST_F(SaveRepair, ASoundLevelBelowItsStarsStands) {
    for (int level = 1; level <= 25; ++level) Prefs::SetInt(keys::Stars(level), 2);
    Prefs::SetInt(keys::kLevels, 3);
    testing::internal::CaptureStderr();
    RepairSave();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(Prefs::GetInt(keys::kLevels), 3);
    EXPECT_EQ(Prefs::GetInt(keys::Stars(25)), 2);
}

// The repair knows a key by its type alone, so each named key and each member of a family must find its row; what only
// looks like a member is a later build's.
TEST_F(SaveRepair, EveryKeyThatTheGameReadsHasItsType) {
    using keys::Form;
    const std::string header = support::ReadFile(support::SourceFolder() / "src/core/keys.h");
    const std::regex named(R"re(\* (k\w+) = "(.+?)")re");
    const std::set<std::string> unread = {"kOpenNewLevel", "kVersionDB", "kDeviceModel", "kMaxAdsEndgameTemp",
                                          "kPathDatabase", "kUnboxed"};  // the last two begin names of families
    for (std::sregex_iterator each(header.begin(), header.end(), named), end; each != end; ++each) {
        EXPECT_EQ(keys::TypeOf(each->str(2)).has_value(), !unread.contains(each->str(1))) << each->str(1);
    }
    const std::pair<std::string, Form> members[] = {
        {keys::Stars(1), Form::Count},
        {keys::Stars(150), Form::Count},
        {keys::GemsPaid(150), Form::Flag},
        {keys::OutfitBought(13), Form::Flag},
        {keys::OutfitBought(18), Form::Flag},
        {keys::FoodPictureSeen(1), Form::Flag},
        {keys::FoodPictureSeen(3), Form::Flag},
        {keys::CongratulationRes(2), Form::Flag},
        {keys::AchievementScore("Type1"), Form::Count},
        {keys::AchievementTiers("Type14"), Form::Count},
        {keys::UnlockMark(3, 2), Form::Flag},
        {keys::NewItem(7), Form::Flag},
        {keys::SNewItem(7), Form::Flag},
        {keys::SNewItem(9), Form::Flag},
        {keys::UnlockFood(8), Form::Flag},
        {keys::BurgerUpgradeReward(1), Form::Flag},
        {keys::SteakHouseUpgradeReward(3), Form::Flag},
        {keys::Unboxed("Item 1", 1), Form::Flag},
        {keys::Tutorial(2), Form::Flag},
        {keys::Tutorial(43), Form::Flag},
        {keys::Tutorial(71), Form::Flag},
        {keys::Tutorial(118), Form::Flag},
        {keys::IsFinish(3), Form::Flag},
        {keys::kPathDatabase + engine::Application::System().version, Form::Text},
        {ItemLevels::Meat_Up.key, Form::Count},
        {"TimeCookBurger", Form::Real},
    };
    for (const auto& [key, form] : members) {
        ASSERT_TRUE(keys::TypeOf(key)) << key;
        EXPECT_EQ(keys::TypeOf(key)->form, form) << key;
    }
    for (const char* unread :
         {"numberStar", "key1open", "ScoreType0", "ScoreType15", "ScoreType07", "ScoreSeasonPass", "LevelDoneType15",
          "LevelDoneWeekly", "key7open1", "key1open5", "key1open01", "PATH_DATABASE", "PATH_DATABASE0.0.1",
          "Unlocked: Item 1", "Unlocked: Item 15", "Unlocked: Pizza oven9",
          // beyond the levels, the outfits, the foods, the pictures, the gifts, the lessons and the hints
          "numberStar0", "numberStar151", "numberStar500", "numberStar05", "GetGemsLv151", "highScoreLevel5",
          "IS_BOUGHT_CHARACTER_BURGER12", "IS_BOUGHT_CHARACTER_BURGER19", "key0", "key4", "CongratulationRes5",
          "NewItem8", "SNewItem8", "SNewItem10", "UnlockFood9", "BURGER_REWARD_UPGRADE_0", "BBQ_REWARD_UPGRADE_4",
          "Tutorial4", "Tutorial32", "Tutorial44", "Tutorial99", "Tutorial119", "IsFinish0", "IsFinish4"}) {
        EXPECT_FALSE(keys::TypeOf(unread)) << unread;
    }
    // So that a family added later is held to the numbers read as well.
    for (const keys::KeyType& each : keys::kKeyTypes) {
        for (std::size_t hash = 0; hash < std::size_t(std::ranges::count(each.key, '#')); ++hash)
            EXPECT_FALSE(each.numbers.at(hash).Any()) << each.key << " reads every number at its # " << hash + 1;
    }
}

}  // namespace
}  // namespace dunelark
