#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace SQLite {
class Database;
}

namespace dunelark {

// One row of a table, read by position from 0. A column that is absent, or holds text for a number, throws.
class Row {
public:
    // A BLOB keeps only its size, for the message that names it.
    struct Blob {
        std::size_t bytes;
    };
    using Value = std::variant<std::monostate, std::int64_t, double, std::string, Blob>;

    explicit Row(std::vector<Value> values) : values_(std::move(values)) {}

    // A real is truncated toward zero.
    int Int(int column) const;
    float Real(int column) const;
    const std::string& Text(int column) const;
    // Copies the columns from `first` on, one into each field.
    void CopyInts(int first, std::initializer_list<std::reference_wrapper<int>> fields) const;

    std::size_t Size() const { return values_.size(); }
    bool HoldsNumber(int column) const;
    bool HoldsText(int column) const;
    // The value as a message shows it: NULL, 12, 2.5, "twelve" or a BLOB of 4 bytes.
    std::string Describe(int column) const;

private:
    double Number(int column) const;

    std::vector<Value> values_;
};

// An SQLite file opened for reading only; it is never created. The game's own comes from ConnectDB::Connect.
class Database {
public:
    struct Key {
        std::string_view column;
        int value;
    };

    explicit Database(const std::string& file);
    ~Database();

    // The whole rows that match every key, in the table's order: Select("FOOD", {{"IDRestaurant", 2}}).
    // Throws when the table or a key column does not exist.
    std::vector<Row> Select(std::string_view table, std::initializer_list<Key> keys = {}) const;
    // Throws when SQLite finds the file damaged, or it holds no table at all, as an empty file does.
    void CheckIntegrity() const;
    // The names of a table's columns, by position. Throws when there is no such table.
    std::vector<std::string> Columns(std::string_view table) const;
    // For the game's own statements, never for names from outside: temporary views, then queries over them.
    void Execute(const std::string& statements) const;
    std::vector<Row> Query(const std::string& query) const;

private:
    std::unique_ptr<SQLite::Database> connection_;
};

}  // namespace dunelark
