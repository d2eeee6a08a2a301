#pragma once

#include <string>
#include <string_view>
#include <vector>

// What the game reads from each table of the configuration database. The readers of the levels, the orders, the waits
// and the upgrades take their positions from here, and the launch check holds every database to the same list, so a
// column that a reader starts to read belongs here too.
namespace dunelark {

// Gameplay1 to Gameplay4, one row a level.
namespace level_column {
enum : int { kBudget = 1, kStar1, kStar2, kStar3, kPatience, kType = 7, kComboSeconds, kGems, kBooster = 12 };
}

// Cus_Order1 to Cus_Order4, one row a customer.
namespace order_column {
enum : int { kDish1 = 2, kDish2, kExtra1, kExtra2 };
}

// TimeInitCus: the wait between two customers, from the shortest up to, not including, `kBelow`.
namespace interval_column {
enum : int { kShortest = 2, kBelow };
}

// The upgrade tables. The burger restaurant's holds the chef's outfits too.
namespace upgrade_column {
enum : int { kValue = 2, kCoins, kFromLevel, kName, kGems, kRecommend, kBurnTime };
}

// One column that is read by position.
struct ColumnRead {
    // A number may be whole or real in the file: a reader converts one to the other. `Number` is read as a whole
    // number (a real truncated toward zero, and held within an int), `Real` as a float, or as either by row (an
    // upgrade's value is a cook time for a station and a price for the rest).
    enum class Kind { Number, Real, Text };

    int position;
    Kind kind;
    // The name by which the launch rules know it; none where no rule looks at it.
    std::string_view name = {};
};

struct TableRead {
    std::string table;
    // Matched by name, unlike the other columns.
    std::vector<std::string_view> keys;
    std::vector<ColumnRead> columns;
    // The values of the first key that play cannot do without.
    std::vector<int> rows = {};
    // The view of the launch rules that this table's named columns join, with the restaurant as `r`; none if none.
    std::string_view view = {};
    int restaurant = 0;
    // The first key is a level: play reads only the rows of the levels that it reaches.
    bool byLevel = false;
};

// Every table that play reads. The two tables of screens that nothing opens are not among them.
const std::vector<TableRead>& TableReads();

}  // namespace dunelark
