#pragma once

#include <string>
#include <string_view>

#include "core/level_types.h"

namespace dunelark {

// Refusing a NORMAL rescue loses the level; refusing a STAR one only gives up a better result.
enum class NEED_BOOST_TYPE { STAR, NORMAL };

// The three rules that a level's type fixes, as play applies them.
struct LevelRules : LevelType {
    // An unknown type counts customers, and has neither measure nor condition; the others are those of kLevelTypes.
    static LevelRules Of(int type);
    static LevelRules Current();

    bool IsKnown() const { return measure != LEVEL_TYPE::NONE; }
    bool IsTimed() const { return budget == Budget::Seconds; }
    bool HasCondition() const { return condition != LEVEL_TYPE::NONE; }

    // How the running level stands against these rules.
    int Reached() const;
    bool IsGoalMet() const;
    bool IsConditionBroken() const;
    int Stars() const;  // of a won level, so at least 1
};

// All three are empty for NONE. A measure's sentence names its target.
std::string_view GoalIcon(LEVEL_TYPE kind);
std::string_view GoalTerm(LEVEL_TYPE kind);
std::string GoalDescription(LEVEL_TYPE kind, int target = 0);

// 65 reads "1:05".
std::string ClockText(int seconds);

}  // namespace dunelark
