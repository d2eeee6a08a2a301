/*
 * Turns a level's type number into the rules it is played by, and measures the running level's
 * counters in GameTestSetting against them. The rules are looked up from the type now set; one of
 * three counters is then picked by their measure and compared with the star thresholds. The
 * remaining functions supply the icon, text term, sentence and clock text with which a goal is
 * shown.
 */
#include "level/level_type.h"

#include <fmt/core.h>

#include <iterator>

#include "core/game_test_setting.h"
#include "engine/text/localization.h"

namespace dunelark {
namespace {

using enum LEVEL_TYPE;
using Setting = GameTestSetting;

// By LEVEL_TYPE.
constexpr struct {
    std::string_view icon, term;
} kGoals[] = {
    {"", ""},
    {"Topbar/coinstopbar", "Levscreen5"},
    {"Topbar/Like", "Levscreen3"},
    {"Topbar/Dishes", "Levscreen6"},
    {"Topbar/No_Fire", "Levscreen9"},
    {"Topbar/No_Recycle", "Levscreen7"},
    {"Topbar/No_Angry", "Levscreen8"},
};

}  // namespace

LevelRules LevelRules::Of(int type) {
    // Types count from 1, so type 1 reads entry 0; zero, negatives and numbers past the table get
    // default rules.
    if (type < 1 || type > std::ssize(kLevelTypes)) return {};
    return {kLevelTypes[std::size_t(type - 1)]};
}

LevelRules LevelRules::Current() {
    return Of(Setting::Type_Level);
}

int LevelRules::Reached() const {
    switch (measure) {
        case COIN: return Setting::Current_Coins;
        case LIKE: return Setting::Current_Likes;
        default: return Setting::Current_Dishes;
    }
}

bool LevelRules::IsGoalMet() const {
    return Reached() >= Setting::STAR1;
}

bool LevelRules::IsConditionBroken() const {
    switch (condition) {
        case NO_BURN: return Setting::isItemFire;
        case NO_RECYLE: return Setting::isItemRecebin;
        case NO_CUSTOMER_LEAVE: return Setting::isHungry;
        default: return false;
    }
}

// Gives 1 even below the first threshold, so ask IsGoalMet first, as TopBar::Redraw does.
int LevelRules::Stars() const {
    if (Reached() < Setting::STAR2) return 1;
    return Reached() < Setting::STAR3 ? 2 : 3;
}

bool GameTestSetting::CheckTypeLevel() {
    const LevelRules rules = LevelRules::Current();
    // The one dish level that also shows its coins is the one where nothing may burn.
    return rules.measure == COIN || rules.condition == NO_BURN || !rules.IsKnown();
}

std::string_view GoalIcon(LEVEL_TYPE kind) {
    // The index is the enum's value, so a new kind needs its row in kGoals at the same position.
    return kGoals[int(kind)].icon;
}

std::string_view GoalTerm(LEVEL_TYPE kind) {
    return kGoals[int(kind)].term;
}

std::string GoalDescription(LEVEL_TYPE kind, int target) {
    return kind == NONE ? "" : engine::Localization::Translate(GoalTerm(kind), {std::to_string(target)});
}

std::string ClockText(int seconds) {
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace dunelark
