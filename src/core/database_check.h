#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "core/database.h"

// The launch check of a configuration database, whichever file it comes from.
//
// A database is refused when a value would crash or hang the game, strand a customer or a level that cannot end, make
// a level that no play can win, or have the game write into the save a value that it never writes itself (a negative
// wallet, stock or count). Nothing else is refused: what docs/content.md asks of our own levels is held by the content
// tests, and a database that breaks only that plays, with a line in the log for each rule.
namespace dunelark::DatabaseCheck {

// A value that breaks play, as against a file that cannot be read at all.
struct Breach : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws a Breach, naming the table, the row, the column and the rule, when the database breaks play. Gives a line for
// each design rule that it breaks, naming the first row that does.
std::vector<std::string> Check(const Database& database);

// The temporary tables and views through which the rules see a database, under the names that the table of reads
// gives its columns whatever the file calls them (each read from the file once, as a table of its own, of the rows that
// play reads under the keys by which it asks for them, a cell being null in a row that does not read it): Levels,
// Orders, Intervals, AllUpgrades and Upgrades (the kitchens', without the outfits), Unlocks, Walks, BoosterRows, Wheel,
// Gift, Cupcakes, Chests, RestaurantRewards, Achievements, Packs, Days, Videos and Rates; then those of the rules of
// play (core/play_rules.h) and of the design rules (core/design_rules.h).
std::string Views(const Database& database);

}  // namespace dunelark::DatabaseCheck
