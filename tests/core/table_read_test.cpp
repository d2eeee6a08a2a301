#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "core/database.h"
#include "core/database_reads.h"

namespace {

using dunelark::Row;
using dunelark::TableRead;
using dunelark::TableReadOf;

// Copies into `count` fields, as a reader of that many would.
std::vector<int> CopyInto(const TableRead& read, const Row& row, int key, int count) {
    int a = -1, b = -1, c = -1, d = -1;
    switch (count) {
        case 1: read.Copy(row, key, {a}); return {a};
        case 2: read.Copy(row, key, {a, b}); return {a, b};
        case 3: read.Copy(row, key, {a, b, c}); return {a, b, c};
        default: read.Copy(row, key, {a, b, c, d}); return {a, b, c, d};
    }
}

// A reader gets the whole numbers that its row reads, in their order and as play reads them. One that asks for more
// or fewer than the table of reads declares would read a cell that the launch does not check, or miss one: it is
// refused before it copies anything.
TEST(TableRead, CopiesTheWholeNumbersOfARowAndRefusesAReaderThatAsksForMoreOrFewer) {
    // A restaurant's gems and coins; the second row of the boosters, whose reals are not whole numbers.
    const Row rewards({std::int64_t{1}, std::int64_t{5}, 7.9});
    const Row boosters({std::int64_t{2}, std::int64_t{10}, std::int64_t{15}, std::int64_t{20}, std::int64_t{0},
                        std::int64_t{0}, std::int64_t{0}, 80.5, 50.0, 2.5});
    const struct {
        const char* table;
        const Row& row;
        int key, fields;
        std::vector<int> copied;  // none where the reader is refused
    } cases[] = {
        {"RewardRest", rewards, 1, 2, {5, 7}},  {"RewardRest", rewards, 1, 1, {}},
        {"RewardRest", rewards, 1, 3, {}},      {"PriceBoostShop", boosters, 2, 3, {10, 15, 20}},
        {"PriceBoostShop", boosters, 2, 4, {}},
    };
    for (const auto& [table, row, key, fields, copied] : cases) {
        const TableRead& read = TableReadOf(table);
        if (copied.empty()) {
            EXPECT_THROW(CopyInto(read, row, key, fields), std::logic_error) << table << " into " << fields;
        } else {
            EXPECT_EQ(CopyInto(read, row, key, fields), copied) << table << " into " << fields;
        }
    }
}

}  // namespace
