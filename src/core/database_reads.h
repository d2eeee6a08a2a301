#pragma once

#include <functional>
#include <initializer_list>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/database.h"
#include "core/kitchen_values.h"

// What the game reads from each table of the configuration database: for each column, the rows that read it and the
// values that its reader can take, written in database_reads.cpp as one table, a line for each column. The readers
// take their positions from here, and the launch check looks at exactly these cells and holds each to its range, so a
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

// The values that a reader takes in a column, both ends included, and what a value outside them does to play.
struct Range {
    double lowest, highest;
    std::string says;
};
inline constexpr double kUnbounded = std::numeric_limits<double>::infinity();

// The longest that a level and any wait within it last: a time level's budget, the wait between two customers, a
// customer's patience, a cook, burn or fast-cook time; and as a count, the most customers of a customer level. Our own
// levels stay far below it (three minutes, 29 customers): a value past it is no tuning but a slip that never ends.
inline constexpr int kLongestPlayed = 600;

// One column that is read by position.
struct ColumnRead {
    // A number may be whole or real in the file: a reader converts one to the other. `Number` is read as a whole
    // number (a real truncated toward zero, and held within an int), `Real` as a float.
    enum class Kind { Number, Real, Text };

    int position;
    Kind kind;
    // The name by which the launch rules know it.
    std::string_view name;
    // What its reader takes; any number, where there is none.
    const Range* range = nullptr;
    // The values of the first key of the rows that read it so, among those that the table reads. A column whose rows
    // read it in different ways is declared once for each, under one name and at one position.
    std::vector<int> rows = {};

    bool Reads(int key) const;
};

struct TableRead {
    std::string table;
    // Matched by name, unlike the other columns.
    std::vector<std::string_view> keys;
    std::vector<ColumnRead> columns;
    // The values of the first key of the rows that play reads: the levels that it reaches, for a table by level.
    std::vector<int> rows;
    // Those that play cannot do without; it goes without the others, on values of 0.
    std::vector<int> needed = {};
    // Where play asks for a row by its second key too, the values that it asks for (a kitchen item's ranks), and the
    // values of the first key whose rows it reads whatever the second holds (the chef's outfits, the last row winning).
    std::vector<int> secondKeys = {};
    std::vector<int> anySecondKey = {};
    // The view of the launch rules that holds the rows read, with the restaurant as `r`.
    std::string_view view = {};
    int restaurant = 0;

    // The columns that row `key` reads, by position.
    std::vector<const ColumnRead*> ColumnsOf(int key) const;
    const ColumnRead& Column(std::string_view name) const;
    // Copies the whole numbers that row `key` reads, by position, one into each field; a reader that asks for more
    // or fewer than the table declares throws.
    void Copy(const Row& row, int key, std::initializer_list<std::reference_wrapper<int>> fields) const;
    void Copy(const Row& row, int key, std::span<int* const> fields) const;
};

// A restaurant's levels, its last kitchen item (three ranks each) and its last product, the products being numbered
// from 1.
struct KitchenRead {
    int restaurant, first, last, items, products;
};
const std::vector<KitchenRead>& Kitchens();
const KitchenRead& KitchenOf(int restaurant);

// The products of a kitchen whose value play loads as `kind` (its stations' cook times, its pans' burn times and its
// ingredients' prices); none while play does not reach the kitchen.
std::vector<int> ProductsLoaded(int restaurant, KitchenValue::Kind kind);

// The last level whose rows play reads: the players' last, and the next, whose screen opens on the map. The rows of
// the levels beyond it, the SteakHouse's kitchen among them, only the testers' tools reach.
int LastLevelRead();

// Every table that play reads. The two tables of screens that nothing opens are not among them.
const std::vector<TableRead>& TableReads();
// The read of a table that play reads, by its name.
const TableRead& TableReadOf(std::string_view table);
// The names of the columns that row `key` of the table reads, by position.
std::vector<std::string_view> NamesOf(std::string_view table, int key);

}  // namespace dunelark
