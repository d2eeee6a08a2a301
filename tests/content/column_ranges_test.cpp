// Every range of the table of reads, held by the launch check as declared: in a row that reads the column, a value at
// each end of the range passes, and one just outside it is refused and named. A range missing from the check, or one
// that differs from the declaration, fails here.
#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>
#include <fmt/ranges.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <vector>

#include "core/database.h"
#include "core/database_check.h"
#include "core/database_reads.h"
#include "support/harness.h"

namespace {

namespace check = dunelark::DatabaseCheck;
using dunelark::ColumnRead;
using dunelark::TableRead;
using Kind = ColumnRead::Kind;

constexpr double kLargestReal = std::numeric_limits<float>::max();

// A row of the table that reads the column as declared: the first that it names.
std::optional<int> RowReading(const TableRead& read, const ColumnRead& column) {
    for (const int key : column.rows) {
        const auto reads = read.ColumnsOf(key);
        if (std::ranges::find(reads, &column) != reads.end()) return key;
    }
    return std::nullopt;
}

struct Planted {
    double value;
    bool refused;
};

// The ends of the column's range that a number of its kind can hold, and the values just past them.
std::vector<Planted> Plants(const ColumnRead& column) {
    const bool whole = column.kind == Kind::Number;
    const double lowest = column.range ? column.range->lowest : -dunelark::kUnbounded;
    const double highest = column.range ? column.range->highest : dunelark::kUnbounded;
    const auto past = [&](double end, double away) { return whole ? end + away : std::nextafter(end, away * 1e300); };
    std::vector<Planted> plants;
    // A column that takes any number below its top is held there by rules of play of several columns.
    if (lowest != -dunelark::kUnbounded) plants.insert(plants.end(), {{lowest, false}, {past(lowest, -1), true}});
    if (highest != dunelark::kUnbounded) plants.insert(plants.end(), {{highest, false}, {past(highest, 1), true}});
    if (!whole && !column.range) {
        plants.insert(plants.end(), {{kLargestReal, false},
                                     {past(kLargestReal, 1), true},
                                     {-kLargestReal, false},
                                     {past(-kLargestReal, -1), true}});
    }
    return plants;
}

// What each reader takes, as its code reads the value: by table (or the start of the restaurants' tables), column
// and a row that reads it. Every other column takes any number.
constexpr double kAny = dunelark::kUnbounded, kLargest = 999'999'999;
const struct Taken {
    std::string_view table, column;
    int row;
    double lowest, highest;
} kTaken[] = {
    {"Gameplay", "Budget", 0, -kAny, 600},
    {"Gameplay", "Patience", 0, -kAny, 600},
    {"Gameplay", "Type", 0, 1, 18},
    {"Gameplay", "Gems", 0, -kAny, kLargest},
    {"Gameplay", "Booster", 0, 0, 3},
    {"Upgrade_", "Value", 1, 1, 600},       // a station's cook time
    {"Upgrade_", "Value", 5, 0, kLargest},  // an ingredient's price
    {"Upgrade_", "Coins", 1, -kAny, kLargest},
    {"Upgrade_", "Gems", 1, -kAny, kLargest},
    {"Upgrade_", "BurnSeconds", 2, 1, 600},
    {"PriceBoostShop", "NoBurn", 1, -kAny, kLargest},
    {"PriceBoostShop", "Timer", 1, -kAny, kLargest},
    {"PriceBoostShop", "DoublePrice", 1, -kAny, kLargest},
    {"PriceBoostShop", "MoreCustomers", 1, -kAny, kLargest},
    {"PriceBoostShop", "MoreSeconds", 1, -kAny, kLargest},
    {"PriceBoostShop", "SecondChance", 1, -kAny, kLargest},
    {"PriceBoostShop", "Speed", 1, -kAny, kLargest},
    {"PriceBoostShop", "Patience", 1, -kAny, kLargest},
    {"PriceBoostShop", "FastCook", 1, -kAny, kLargest},
    {"PriceBoostShop", "FastCook", 2, -kAny, 600},
    {"Shop", "Pack1", 1, -kAny, kLargest},
    {"Shop", "Pack2", 1, -kAny, kLargest},
    {"Shop", "Pack3", 1, -kAny, kLargest},
    {"Shop", "Pack4", 1, -kAny, kLargest},
    {"Shop", "Pack5", 1, -kAny, kLargest},
    {"Shop", "Pack6", 1, -kAny, kLargest},
    {"Shop", "Combo1", 1, -kAny, kLargest},
    {"Shop", "Combo2", 1, -kAny, kLargest},
    {"Shop", "Combo3", 1, -kAny, kLargest},
    {"Shop", "Combo4", 1, -kAny, kLargest},
    {"Shop", "StarterCoins", 1, -kAny, kLargest},
    {"Shop", "StarterGems", 1, -kAny, kLargest},
    {"Shop", "OfferCoins", 1, -kAny, kLargest},
    {"Shop", "OfferGems", 1, -kAny, kLargest},
    {"SpineWhell", "SmallGems", 1, 0, kLargest},
    {"SpineWhell", "BigGems", 1, 0, kLargest},
    {"SpineWhell", "Coins", 1, 0, kLargest},
    {"SpineWhell", "NoBurn", 1, 0, kLargest},
    {"SpineWhell", "DoublePrice", 1, 0, kLargest},
    {"SpineWhell", "FastCook", 1, 0, kLargest},
    {"SpineWhell", "Speed", 1, 0, kLargest},
    {"SpineWhell", "HeartMinutes", 1, -35'791'394, 35'791'394},
    {"SpineWhell", "SpinCoins", 2, -kAny, kLargest},
    {"CupcakeUp", "Level1", 1, 0, kLargest},
    {"CupcakeUp", "Level2", 1, 0, kLargest},
    {"CupcakeUp", "Level3", 1, 0, kLargest},
    {"CupcakeUp", "Level4", 1, 0, kLargest},
    {"CupcakeUp", "Level5", 1, 0, kLargest},
    {"CupcakeUp", "Level6", 1, 0, kLargest},
    {"CupcakeUp", "Level1", 2, -kAny, kLargest},
    {"CupcakeUp", "Level2", 2, -kAny, kLargest},
    {"CupcakeUp", "Level3", 2, -kAny, kLargest},
    {"CupcakeUp", "Level4", 2, -kAny, kLargest},
    {"CupcakeUp", "Level5", 2, -kAny, kLargest},
    {"CupcakeUp", "Level6", 2, -kAny, kLargest},
    {"CustomerAds", "Coins", 1, 0, kLargest},
    {"CustomerAds", "Gems", 1, 0, kLargest},
    {"CustomerAds", "NoBurn", 1, 0, kLargest},
    {"CustomerAds", "Timer", 1, 0, kLargest},
    {"CustomerAds", "DoublePrice", 1, 0, kLargest},
    {"CustomerAds", "Speed", 1, 0, kLargest},
    {"CustomerAds", "Patience", 1, 0, kLargest},
    {"CustomerAds", "FastCook", 1, 0, kLargest},
    {"CustomerAds", "MoreSeconds", 1, 0, kLargest},
    {"CustomerAds", "MoreCustomers", 1, 0, kLargest},
    {"Achivement", "Gems1", 0, 0, kLargest},
    {"Achivement", "Gems2", 0, 0, kLargest},
    {"Achivement", "Gems3", 0, 0, kLargest},
    {"RewardRest", "Gems", 0, 0, kLargest},
    {"RewardRest", "Coins", 0, 0, kLargest},
    {"UpgradeReward", "Chest1", 0, 0, kLargest},
    {"UpgradeReward", "Chest2", 0, 0, kLargest},
    {"UpgradeReward", "Chest3", 0, 0, kLargest},
};

// The day's coins and gems of the daily bonus are amounts too.
bool TakenAsAmount(const TableRead& read, const ColumnRead& column) {
    return read.table == "DailyBonus" && column.range && column.range->lowest == -kAny &&
           column.range->highest == kLargest;
}

bool Matches(const Taken& taken, const TableRead& read, const ColumnRead& column) {
    if (!read.table.starts_with(taken.table) || taken.column != column.name) return false;
    if (taken.row == 0) return true;
    const auto reads = read.ColumnsOf(taken.row);
    return std::ranges::find(reads, &column) != reads.end();
}

// The table of reads declares the range that each reader takes, and no other.
TEST(ColumnRanges, AreThoseThatTheReadersTake) {
    for (const TableRead& read : dunelark::TableReads()) {
        if (read.rows.empty()) continue;  // a kitchen that play does not reach
        for (const ColumnRead& column : read.columns) {
            const auto taken =
                std::ranges::find_if(kTaken, [&](const Taken& each) { return Matches(each, read, column); });
            const std::string place =
                fmt::format("{}, {} (rows {})", read.table, column.name, fmt::join(column.rows, ", "));
            if (taken == std::end(kTaken)) {
                EXPECT_TRUE(!column.range || TakenAsAmount(read, column)) << place << " takes any number";
                continue;
            }
            ASSERT_TRUE(column.range) << place << " is read within " << taken->lowest << " to " << taken->highest;
            EXPECT_EQ(column.range->lowest, taken->lowest) << place << ": " << column.range->says;
            EXPECT_EQ(column.range->highest, taken->highest) << place << ": " << column.range->says;
        }
    }
    for (const Taken& taken : kTaken) {
        const bool declared = std::ranges::any_of(dunelark::TableReads(), [&](const TableRead& read) {
            return std::ranges::any_of(
                read.columns, [&](const ColumnRead& column) { return column.range && Matches(taken, read, column); });
        });
        EXPECT_TRUE(declared) << taken.table << ", " << taken.column << " row " << taken.row;
    }
}

class PlantedRanges : public testing::Test {
protected:
    // The fixture with every table loose, so that any number goes into any column.
    void SetUp() override {
        std::string loosen;
        for (const TableRead& read : dunelark::TableReads()) loosen += support::Loosen(read.table);
        support::AlteredDatabase(loose, loosen);
    }

    // What the launch check says of the database with `value` in the column of the rows whose first key is `key`.
    std::optional<std::string> BreachAfter(const TableRead& read, const ColumnRead& column, int key, double value) {
        std::filesystem::copy_file(loose, planted, std::filesystem::copy_options::overwrite_existing);
        const std::string name = dunelark::Database(planted).Columns(read.table).at(std::size_t(column.position));
        SQLite::Database(planted, SQLite::OPEN_READWRITE)
            .exec(fmt::format("update [{}] set [{}] = {:.17g} where [{}] = {}", read.table, name, value,
                              read.keys.front(), key));
        try {
            check::Check(dunelark::Database(planted));
        } catch (const check::Breach& refused) {
            return refused.what();
        }
        return std::nullopt;
    }

    const support::TempFolder folder;
    const std::string loose = folder / "loose.db", planted = folder / "planted.db";
};

TEST_F(PlantedRanges, EachEndPassesAndEachValuePastItIsRefusedWhereverTheColumnIsRead) {
    int planted = 0;
    for (const TableRead& read : dunelark::TableReads()) {
        for (const ColumnRead& column : read.columns) {
            const std::optional<int> key = RowReading(read, column);
            if (!key || column.kind == Kind::Text) continue;  // a kitchen that play does not reach, or a name
            for (const auto& [value, refused] : Plants(column)) {
                const std::optional<std::string> breach = BreachAfter(read, column, *key, value);
                const std::string place = fmt::format("table {}, row {} {}", read.table, read.keys.front(), *key);
                if (refused) {
                    EXPECT_TRUE(breach) << place << ", " << column.name << " = " << value;
                    if (!breach) continue;
                    EXPECT_THAT(*breach, testing::HasSubstr(place)) << column.name << " = " << value;
                    EXPECT_THAT(*breach, testing::HasSubstr(fmt::format("column {} (", column.position)))
                        << place << ", " << column.name << " = " << value;
                } else {
                    EXPECT_FALSE(breach) << place << ", " << column.name << " = " << value << ": " << *breach;
                }
                ++planted;
            }
        }
    }
    EXPECT_GT(planted, 300);
}

}  // namespace
