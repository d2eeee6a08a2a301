#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>

#include <algorithm>

#include "core/database.h"
#include "core/database_reads.h"
#include "driver/tour/tour.h"
#include "support/play_test.h"

namespace {

using dunelark::TableRead;

bool IsRead(const TableRead& read, const std::string& name, int position) {
    return std::ranges::find(read.keys, name) != read.keys.end() ||
           std::ranges::any_of(read.columns, [&](const auto& column) { return column.position == position; });
}

// The shipped database with every column that the table of reads leaves out emptied.
std::string OnlyWhatIsRead(const std::string& file) {
    const dunelark::Database shipped(support::ShippedDatabase());
    std::string changes;
    for (const TableRead& read : dunelark::TableReads()) {
        const std::vector<std::string> names = shipped.Columns(read.table);
        std::string columns;
        for (int position = 0; position < int(names.size()); ++position) {
            const std::string& name = names[position];
            columns += fmt::format("{}{}[{}]", position ? ", " : "", IsRead(read, name, position) ? "" : "null ", name);
        }
        changes += fmt::format(
            "alter table {0} rename to Strict; create table {0} as select {1} from Strict; "
            "drop table Strict; ",
            read.table, columns);
    }
    std::filesystem::copy_file(support::ShippedDatabase(), file);
    SQLite::Database(file, SQLite::OPEN_READWRITE).exec(changes);
    return file;
}

// The launch check holds every database to the table of reads, so no reader may read beyond it: over a database that
// holds nothing else, every screen shows and every kitchen cooks without a fault.
TEST_F(PlayTest, EveryReaderKeepsToTheTableOfReads) {
    const support::TempFolder folder;
    device.facts.databaseFile = OnlyWhatIsRead(folder / "Dunelark.db");
    Launch();
    driver::TakeTour(*this, [](const std::string&) {});
}

}  // namespace
