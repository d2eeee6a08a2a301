#pragma once

#include <string>

#include "core/database.h"

// The launch check of a configuration database, whichever file it comes from.
namespace dunelark::DatabaseCheck {

// Throws, naming the table, the row and the column, unless every table and column that play reads holds what it is
// read as, the rows that a level needs exist, and every level can be played and can end.
void Check(const Database& database);

// The temporary views through which the rules see a database, under the column names of assets/database/schema.sql
// whatever the file calls them: Levels, Orders, Intervals, Upgrades (the kitchens', without the outfits), Unlocks,
// Walks, BoosterRows, and Wanted (a row for each dish ordered), Menu (the level from which a restaurant makes each
// stored dish), Restaurant, Number (1 to 150) and Timed (the types of time levels).
std::string Views(const Database& database);

}  // namespace dunelark::DatabaseCheck
