/*
 * Reads SQLite files through SQLiteCpp and returns rows as copies, so a Row outlives the statement
 * and the connection it came from. Select builds its text from checked names and bound numbers,
 * AllRows steps through the statement, and ValueOf keeps each value in the kind SQLite stored.
 * Conversion waits until a caller asks the Row for a number or text, and throws if the kind does
 * not fit.
 */
#include "core/database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <stdexcept>

namespace dunelark {
namespace {

// Names cannot be bound, so only plain ones get into a query.
std::string Identifier(std::string_view name) {
    // The parameter is unsigned because std::isalnum is undefined for negative values, which a
    // plain char may hold.
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    // all_of is true for an empty name, hence the separate test.
    if (name.empty() || !std::ranges::all_of(name, isPlain)) {
        throw std::invalid_argument(fmt::format("\"{}\" is not the name of a table or column", name));
    }
    // The brackets let a name that is also an SQL keyword, such as Order, stand as a name.
    return fmt::format("[{}]", name);
}

// Goes by the kind of this one value, not the declared type of the column: SQLite can keep text in
// an integer column, so rows may differ.
Row::Value ValueOf(const SQLite::Column& column) {
    if (column.isInteger()) return column.getInt64();
    if (column.isFloat()) return column.getDouble();
    if (column.isText()) return column.getString();
    if (column.isBlob()) return Row::Blob{std::size_t(column.getBytes())};
    return {};
}

Row CurrentRow(const SQLite::Statement& query) {
    std::vector<Row::Value> values;
    values.reserve(std::size_t(query.getColumnCount()));
    for (int column = 0; column < query.getColumnCount(); ++column) values.push_back(ValueOf(query.getColumn(column)));
    return Row(std::move(values));
}

std::vector<Row> AllRows(SQLite::Statement& query) {
    std::vector<Row> rows;
    while (query.executeStep()) rows.push_back(CurrentRow(query));
    return rows;
}

// In the table's order: a table without rowids keeps its rows in the order of its key.
SQLite::Statement Ordered(SQLite::Database& connection, const std::string& text) {
    try {
        return SQLite::Statement(connection, text + " order by rowid");
    } catch (const SQLite::Exception&) {
        // A mistake in the table or a key column fails here again, and this second exception
        // reaches the caller.
        return SQLite::Statement(connection, text);
    }
}

}  // namespace

int Row::Int(int column) const {
    using Limits = std::numeric_limits<int>;
    // Clamped before the cast, since casting a double outside the range of int is undefined:
    // 3000000000 gives 2147483647, and -2.7 gives -2.
    return static_cast<int>(std::clamp<double>(Number(column), Limits::min(), Limits::max()));
}

float Row::Real(int column) const {
    return static_cast<float>(Number(column));
}

// The reference points into this row and is valid only as long as the row is. Numbers are not
// turned into text.
const std::string& Row::Text(int column) const {
    if (const auto* text = std::get_if<std::string>(&values_.at(column))) return *text;
    throw std::runtime_error(fmt::format("column {} holds no text", column));
}

void Row::CopyInts(int first, std::initializer_list<std::reference_wrapper<int>> fields) const {
    // Each wrapper refers to the caller's own int: CopyInts(1, {a, b}) puts column 1 in a and
    // column 2 in b. If column 2 throws, a has already changed.
    for (int& field : fields) field = Int(first++);
}

bool Row::HoldsNumber(int column) const {
    return std::holds_alternative<std::int64_t>(values_.at(column)) ||
           std::holds_alternative<double>(values_.at(column));
}

bool Row::HoldsText(int column) const {
    return std::holds_alternative<std::string>(values_.at(column));
}

std::string Row::Describe(int column) const {
    const Value& value = values_.at(column);
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return std::to_string(*whole);
    if (const auto* real = std::get_if<double>(&value)) return fmt::format("{}", *real);
    if (const auto* text = std::get_if<std::string>(&value)) return fmt::format("\"{}\"", *text);
    if (const auto* blob = std::get_if<Blob>(&value)) return fmt::format("a BLOB of {} bytes", blob->bytes);
    return "NULL";
}

// NULL throws just as text does; it is not read as 0.
double Row::Number(int column) const {
    const Value& value = values_.at(column);
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return static_cast<double>(*whole);
    if (const auto* real = std::get_if<double>(&value)) return *real;
    throw std::runtime_error(fmt::format("column {} holds no number", column));
}

Database::Database(const std::string& file)
    : connection_(std::make_unique<SQLite::Database>(file, SQLite::OPEN_READONLY)) {}

// Defined here because the header only declares SQLite::Database, and unique_ptr needs the full
// type to delete it.
Database::~Database() = default;

std::vector<Row> Database::Select(std::string_view table, std::initializer_list<Key> keys) const {
    // The condition 1 is true for every row, so each key can simply add an "and", and no keys give
    // the whole table. One key gives: select * from [FOOD] where 1 and [IDRestaurant] = ?
    std::string text = "select * from " + Identifier(table) + " where 1";
    for (const Key& key : keys) text += " and " + Identifier(key.column) + " = ?";
    SQLite::Statement query = Ordered(*connection_, text);
    int parameter = 0;
    // SQLite numbers parameters from 1, hence the increment before use. The keys must be taken in
    // the same order as in the text.
    for (const Key& key : keys) query.bind(++parameter, key.value);
    return AllRows(query);
}

void Database::CheckIntegrity() const {
    // The 1 stops the check at the first problem, whose description then becomes the message.
    const std::string verdict = connection_->execAndGet("pragma quick_check(1)").getString();
    if (verdict != "ok") throw std::runtime_error(verdict);
    // SQLite opens an empty file as a database of no tables.
    if (connection_->execAndGet("select count(*) from sqlite_schema").getInt() == 0) {
        throw std::runtime_error("it holds no table");
    }
}

std::vector<std::string> Database::Columns(std::string_view table) const {
    // Preparing the statement is enough to know its columns, and to throw for an unknown table; no
    // row is read.
    const SQLite::Statement query(*connection_, "select * from " + Identifier(table) + " limit 0");
    std::vector<std::string> names;
    names.reserve(std::size_t(query.getColumnCount()));
    for (int column = 0; column < query.getColumnCount(); ++column) names.emplace_back(query.getColumnName(column));
    return names;
}

void Database::Execute(const std::string& statements) const {
    // Temporary views work on a read-only connection because SQLite keeps them outside the file.
    // They belong to this connection, so Query must be called on the same Database.
    connection_->exec(statements);
}

std::vector<Row> Database::Query(const std::string& query) const {
    SQLite::Statement statement(*connection_, query);
    return AllRows(statement);
}

}  // namespace dunelark
