#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/database_reads.h"
#include "core/database_rule.h"

// The rules of play that tie several columns or rows together; the range of each single column is declared with its
// read (core/database_reads.h), and the launch check makes a rule of each.
namespace dunelark::DatabaseCheck {

// The rows that must exist, which the other rules join: they come first.
std::vector<Rule> NeededRows();

// What would hang the game, strand a customer, a lesson or a level, or make a level that cannot be won.
std::vector<Rule> PlayRules();

// A clause true in the rows of the upgrade views of the products whose value play loads as `kind`: a kitchen's
// stations by their cook times (`Value` as a real), its ingredients by their prices (`Value` as a whole number) and
// its pans by their burn times (`BurnSeconds`).
std::string UpgradesReading(KitchenValue::Kind kind);

// The views of the rules over those built from the table of reads: Wanted (a row for each dish ordered), Menu (the
// level from which a restaurant makes each stored dish), Restaurant, Number (1 to 150), LevelTypes (whether each type
// is timed, and what it counts) with Timed, ForCoins, Likes and Dishes, its types by kind; Kitchen (the price of all
// of a kitchen's ingredients at their dearest); Lesson (the first orders that the lessons teach), Tutorial (the
// lessons' levels), StepByStep (the first orders with which the lessons that serve them step by step end) and
// HeldStill (the most that the customers whose patience a lesson holds still can pay).
std::string PlayViews();

}  // namespace dunelark::DatabaseCheck
