#include "core/database_check.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

#include "core/database_reads.h"
#include "core/database_rule.h"
#include "core/design_rules.h"
#include "core/play_rules.h"

namespace dunelark::DatabaseCheck {
namespace {

using Kind = ColumnRead::Kind;

// A number as Row::Int reads it: a real truncated toward zero, held within an int.
std::string Whole(std::string_view value) {
    using Limits = std::numeric_limits<int>;
    return fmt::format("max({}, min({}, cast({} as integer)))", Limits::min(), Limits::max(), value);
}

// The largest float: Row::Real reads anything past it as infinity.
constexpr double kLargestReal = std::numeric_limits<float>::max();

// A clause true where `key` is one of `keys`, runs of them written as ranges.
std::string KeyIn(std::string_view key, const std::vector<int>& keys) {
    std::vector<int> sorted = keys;
    std::ranges::sort(sorted);
    std::string clause;
    for (std::size_t at = 0; at < sorted.size();) {
        std::size_t end = at;
        while (end + 1 < sorted.size() && sorted[end + 1] <= sorted[end] + 1) ++end;
        clause += fmt::format("{}{} between {} and {}", clause.empty() ? "" : " or ", key, sorted[at], sorted[end]);
        at = end + 1;
    }
    return clause.empty() ? "0" : "(" + clause + ")";
}

// A clause true in the rows of the table's part of a view that read the column so, whose first key is `key`: all of
// them, where every row that the table reads reads it so.
std::string ReadingIn(const TableRead& read, const ColumnRead& column, std::string_view key) {
    return column.rows == read.rows ? "1" : KeyIn(key, column.rows);
}

// The same in the whole view, which may hold the tables of each restaurant.
std::string RowsOf(const TableRead& read, const ColumnRead& column, std::string_view key) {
    const std::string rows = ReadingIn(read, column, key);
    return read.restaurant == 0 ? rows : fmt::format("r = {} and {}", read.restaurant, rows);
}

// A clause true where the column holds a number outside the range; an end at infinity holds nothing back.
std::string Outside(const ColumnRead& column, const Range& range) {
    const std::string below = range.lowest == -kUnbounded ? "" : fmt::format("{} < {}", column.name, range.lowest);
    const std::string above = range.highest == kUnbounded ? "" : fmt::format("{} > {}", column.name, range.highest);
    if (below.empty() || above.empty()) return below.empty() && above.empty() ? "0" : below + above;
    return fmt::format("({} or {})", below, above);
}

// The rule of each range that the table of reads declares, for all the columns of a view that share it; and, where
// the game reads a real, it computes with it: infinity, or a number past the largest float, which it reads as
// infinity, leaves it a NaN. Plain comparisons take any number that a cell holds.
std::vector<Rule> RangeRules() {
    std::map<std::pair<std::string_view, const Range*>, std::vector<Place>> ranged;
    std::map<std::string_view, std::vector<Place>> reals;
    const auto add = [](std::vector<Place>& places, std::string_view column, const std::string& condition) {
        if (std::ranges::find(places, condition, &Place::condition) == places.end()) {
            places.push_back({std::string(column), condition});
        }
    };
    for (const TableRead& read : TableReads()) {
        for (const ColumnRead& column : read.columns) {
            const std::string rows = RowsOf(read, column, read.keys.front());
            if (const Range* range = column.range) {
                add(ranged[{read.view, range}], column.name, fmt::format("{} and {}", rows, Outside(column, *range)));
            }
            if (column.kind != Kind::Real) continue;
            add(reals[read.view], column.name,
                fmt::format("{0} and ({1} > {2} or {1} < -{2})", rows, column.name, kLargestReal));
        }
    }
    std::vector<Rule> rules;
    rules.reserve(ranged.size() + reals.size());
    for (const auto& [where, places] : ranged) {
        rules.push_back(FirstPlaceRule(where.second->says, where.first, "1", places));
    }
    for (const auto& [view, places] : reals) {
        rules.push_back(
            FirstPlaceRule("the game computes with this number, and reads it as infinity", view, "1", places));
    }
    return rules;
}

// The rules of rows first, which the others join; then those of each column's range, then the others.
std::vector<Rule> AllPlayRules() {
    std::vector<Rule> rules = NeededRows();
    for (std::vector<Rule> group : {RangeRules(), PlayRules()}) {
        for (Rule& rule : group) rules.push_back(std::move(rule));
    }
    return rules;
}

std::string Quoted(std::string_view name) {
    std::string quoted = "\"";
    for (const char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::string Where(std::string_view table, std::string_view row, std::string_view column) {
    std::string where = fmt::format("table {}", table);
    if (!row.empty()) where += fmt::format(", row {}", row);
    if (!column.empty()) where += fmt::format(", column {}", column);
    return where;
}

std::string Finding(std::string_view table, std::string_view row, std::string_view column, std::string_view says) {
    return fmt::format("{}: {}", Where(table, row, column), says);
}

[[noreturn]] void Refuse(std::string_view table, std::string_view row, std::string_view column, std::string_view says) {
    throw DatabaseCheck::Breach(Finding(table, row, column, says));
}

std::string ColumnName(const std::vector<std::string>& names, int position) {
    return fmt::format("{} ({})", position, names.at(position));
}

// A table as a file holds it: its column names, and where its keys lie.
struct Layout {
    std::vector<std::string> names;
    std::vector<int> keys;
};

Layout LayoutOf(const Database& database, const TableRead& read) {
    Layout layout;
    try {
        layout.names = database.Columns(read.table);
    } catch (const std::exception&) {
        Refuse(read.table, "", "", "the table is missing");
    }
    for (const std::string_view key : read.keys) {
        const auto found =
            std::ranges::find_if(layout.names, [&](const std::string& name) { return SameName(name, key); });
        if (found == layout.names.end()) Refuse(read.table, "", key, "the key column is missing");
        layout.keys.push_back(int(found - layout.names.begin()));
    }
    const int count = int(layout.names.size());
    for (const ColumnRead& column : read.columns) {
        if (column.position >= count) {
            Refuse(read.table, "", std::to_string(column.position),
                   fmt::format("the table has only {} columns", count));
        }
    }
    return layout;
}

// A reader asks for a row with `key = ?` and a whole number: the whole number that finds the row by its key cell, or
// null where none does. A column of TEXT affinity matches '4' to 4 and to nothing else, and one of no affinity holds
// the number 4 itself, so a cell is found only by its own value as a whole number.
std::string Asked(std::string_view key) {
    return fmt::format("iif({0} = +cast({0} as integer), cast({0} as integer), null)", key);
}

// A clause true in the rows that a reader finds, asking `key = ?` for each of `keys` in turn.
std::string AskedFor(std::string_view key, const std::vector<int>& keys) {
    return keys.empty() ? "0" : fmt::format("{} in ({})", key, fmt::join(keys, ", "));
}

// A key cell in the words of Row::Describe: its whole number, where a reader finds it by one.
std::string KeyText(std::string_view key) {
    return fmt::format(
        "coalesce({1}, case typeof({0}) when 'null' then 'NULL' when 'text' then '\"' || {0} || '\"' when 'blob' then "
        "'a BLOB of ' || length({0}) || ' bytes' else {0} end)",
        key, Asked(key));
}

std::string FirstKey(const Layout& layout) {
    return Quoted(layout.names[layout.keys.front()]);
}

// A clause true in the rows that play reads: by their first key, and by their second where play asks for it.
std::string RowsClause(const TableRead& read, const Layout& layout) {
    const std::string first = AskedFor(FirstKey(layout), read.rows);
    if (read.secondKeys.empty()) return first;
    return fmt::format("{} and ({} or {})", first, AskedFor(Quoted(layout.names[layout.keys[1]]), read.secondKeys),
                       AskedFor(FirstKey(layout), read.anySecondKey));
}

// The rows that play reads, and no others, however many there are: each holds its columns by position, then the whole
// numbers under which the readers find it by its keys, one a key.
std::vector<Row> RowsRead(const Database& database, const TableRead& read, const Layout& layout) {
    std::string asked;
    for (const int key : layout.keys) asked += ", " + Asked(Quoted(layout.names[key]));
    return database.Query(
        fmt::format("select *{} from {} where {}", asked, Quoted(read.table), RowsClause(read, layout)));
}

// The whole number under which the readers find a row of RowsRead by the `key`th of its keys, if any.
std::optional<int> AskedKey(const Row& row, const Layout& layout, std::size_t key) {
    const int asked = int(layout.names.size() + key);
    return row.HoldsNumber(asked) ? std::optional(row.Int(asked)) : std::nullopt;
}

// The row's name in a message: each key as the readers ask for it, or as the file holds it where no number finds it.
std::string RowName(const Row& row, const Layout& layout) {
    std::string name;
    for (std::size_t key = 0; key < layout.keys.size(); ++key) {
        const std::optional<int> asked = AskedKey(row, layout, key);
        name += fmt::format("{}{} {}", name.empty() ? "" : ", ", layout.names[layout.keys[key]],
                            asked ? std::to_string(*asked) : row.Describe(layout.keys[key]));
    }
    return name;
}

// The cells that play reads hold what their reader takes, and the rows that play needs are there.
void CheckValues(const Database& database, const TableRead& read, const Layout& layout) {
    const std::vector<Row> rows = RowsRead(database, read, layout);
    for (const Row& row : rows) {
        for (const ColumnRead* column : read.ColumnsOf(AskedKey(row, layout, 0).value_or(0))) {
            const bool number = column->kind != Kind::Text;
            if (number ? row.HoldsNumber(column->position) : row.HoldsText(column->position)) continue;
            Refuse(read.table, RowName(row, layout), ColumnName(layout.names, column->position),
                   fmt::format("it holds {} where {} is read", row.Describe(column->position),
                               number ? "a number" : "a text"));
        }
    }
    const std::string& key = layout.names[layout.keys.front()];
    for (const int needed : read.needed) {
        const bool found =
            std::ranges::any_of(rows, [&](const Row& row) { return AskedKey(row, layout, 0) == needed; });
        if (!found) Refuse(read.table, fmt::format("{} {}", key, needed), "", "the row is missing");
    }
}

// The rows that play reads, under the keys that the readers ask for them by, each column as play reads it, and null in
// a row that does not read it.
std::string ViewPart(const TableRead& read, const Layout& layout) {
    std::string keyText, columns;
    for (std::size_t i = 0; i < read.keys.size(); ++i) {
        const std::string key = Quoted(layout.names[layout.keys[i]]);
        keyText += fmt::format("{}'{}{} ' || {}", i ? " || " : "", i ? ", " : "", read.keys[i], KeyText(key));
        columns += fmt::format(", {} {}", Asked(key), read.keys[i]);
    }
    const std::string key = FirstKey(layout), asked = fmt::format("cast({} as integer)", key);
    std::vector<std::string_view> names;
    for (const ColumnRead& column : read.columns) {
        if (std::ranges::find(names, column.name) == names.end()) names.push_back(column.name);
    }
    for (const std::string_view name : names) {
        std::string cases, every;
        for (const ColumnRead& column : read.columns) {
            if (column.name != name) continue;
            const std::string value = Quoted(layout.names[column.position]);
            const std::string asRead = column.kind == Kind::Number ? Whole(value) : value;
            const std::string rows = ReadingIn(read, column, asked);
            if (rows == "1")
                every = asRead;
            else
                cases += fmt::format(" when {} then {}", rows, asRead);
        }
        columns += fmt::format(", {} {}",
                               !every.empty()  ? every
                               : cases.empty() ? "null"
                                               : fmt::format("case{} else null end", cases),
                               name);
    }
    return fmt::format("select {} r, '{}' t, {} k{} from {} where {}", read.restaurant, read.table, keyText, columns,
                       Quoted(read.table), RowsClause(read, layout));
}

std::string ViewsOf(const std::map<std::string_view, std::vector<std::string>>& parts) {
    std::string views = "pragma temp_store = memory;\n";
    for (const auto& [view, selects] : parts) {
        std::string body;
        for (const std::string& select : selects) body += (body.empty() ? "" : " union all ") + select;
        views += fmt::format("create temp table {} as {};\n", view, body);
    }
    views += "create index OrdersOfALevel on Orders(ID_Level, ID_Cus);\n";
    return views + PlayViews();
}

// The column of a table that the rules know by `rulesName`, as the file calls it.
std::string ColumnOf(const Database& database, const std::string& table, std::string_view rulesName) {
    return ColumnName(database.Columns(table), TableReadOf(table).Column(rulesName).position);
}

// Names the column of an offender as the file calls it, and each cell that the rule joins to it, with its value: a
// designer may have changed either.
std::string FindingOf(const Database& database, const Row& offender, std::string_view says) {
    const std::string &table = offender.Text(0), &row = offender.Text(1), &rulesName = offender.Text(2);
    if (rulesName.empty()) return Finding(table, row, "", says);
    std::string held = fmt::format("it holds {}", offender.Describe(3));
    for (int cell = kColumnsOfACell; cell + kColumnsOfACell <= int(offender.Size()); cell += kColumnsOfACell) {
        // A cell that this offender does not join is null.
        if (!offender.HoldsText(cell) || !offender.HoldsText(cell + 1) || !offender.HoldsText(cell + 2)) continue;
        const std::string& joined = offender.Text(cell);
        held += fmt::format(", and {} holds {}",
                            Where(joined, offender.Text(cell + 1), ColumnOf(database, joined, offender.Text(cell + 2))),
                            offender.Describe(cell + 3));
    }
    return Finding(table, row, ColumnOf(database, table, rulesName), fmt::format("{} ({})", says, held));
}

// The first offender of the rule, if any.
std::optional<std::string> Offender(const Database& database, const Rule& rule) {
    const std::vector<Row> offenders = database.Query(rule.query + " limit 1");
    if (offenders.empty()) return std::nullopt;
    return FindingOf(database, offenders.front(), rule.says);
}

}  // namespace

std::string Views(const Database& database) {
    std::map<std::string_view, std::vector<std::string>> parts;
    for (const TableRead& read : TableReads()) {
        if (!read.view.empty()) parts[read.view].push_back(ViewPart(read, LayoutOf(database, read)));
    }
    return ViewsOf(parts) + DesignViews();
}

std::vector<std::string> Check(const Database& database) {
    for (const TableRead& read : TableReads()) CheckValues(database, read, LayoutOf(database, read));
    database.Execute(Views(database));
    for (const Rule& rule : AllPlayRules()) {
        if (const std::optional<std::string> offender = Offender(database, rule)) throw Breach(*offender);
    }
    std::vector<std::string> broken;
    for (const Rule& rule : DesignRules()) {
        if (std::optional<std::string> offender = Offender(database, rule)) broken.push_back(std::move(*offender));
    }
    return broken;
}

}  // namespace dunelark::DatabaseCheck
