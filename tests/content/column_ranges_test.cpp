// Every range of the table of reads, held by the launch check as declared: in a row that reads the column, a value at
// each end of the range passes, and one just outside it is refused and named. A range missing from the check, or one
// that differs from the declaration, fails here.
#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>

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
