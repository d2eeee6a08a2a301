/*
 * Picks values out of text by splitting it rather than parsing it, and keeps tables as flat lists
 * of cells. jsonParseTo rests on getItem and lengthSplit, most table functions on Cell. A piece
 * that getItem cannot find comes back as the text "NULL", while a cell outside the table throws
 * std::out_of_range.
 */
#include "core/trell_func.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <regex>

#include "core/text_utils.h"

namespace dunelark::TrellFunc {
namespace {

constexpr std::string_view kQuote = "\"";

// `slack` is how many cells past the end may be named.
std::size_t Cell(const Table& table, int noCols, int row, int col, int slack = 0) {
    // Rows count from 0 and columns from 1: with 3 columns, row 2 and column 1 give 1 + 3 * 2 - 1
    // = 6, the seventh cell.
    const int index = col + noCols * row - 1;
    if (index < 0 || index >= int(table.size()) + slack) throw std::out_of_range("no such cell");
    return std::size_t(index);
}

std::string QuotedAfter(std::string_view text, std::string_view marker, int occurrence) {
    // A missing marker needs no test: the inner call gives "NULL", which holds no quote, so the
    // outer one gives "NULL" too.
    return getItem(getItem(text, marker, occurrence), kQuote, 1);
}

// Grows ten characters at a time until it holds the marker often enough.
std::string_view TailHolding(std::string_view text, std::string_view marker, int times) {
    for (std::size_t length = 10; length < text.size(); length += 10) {
        const std::string_view tail = text.substr(text.size() - length);
        if (lengthSplit(tail, marker) > times) return tail;
    }
    return text;
}

// `escape` includes its backslash.
std::string Unescape(const std::string& escape) {
    constexpr std::string_view kLetters = "abefnrtv", kControls = "\a\b\x1b\f\n\r\t\v";
    if (escape.size() == 2) {
        // kLetters and kControls run in step, so a letter's place finds its control character.
        // Other characters stand for themselves.
        const std::size_t control = kLetters.find(escape[1]);
        return {control == kLetters.npos ? escape[1] : kControls[control]};
    }
    const std::string units = escape[1] == 'x' ? "\\u00" + escape.substr(2) : escape;
    // The JSON parser joins surrogate pairs into UTF-8. With exceptions off, a lone surrogate
    // gives a value that is no string, and the escape is kept as it was.
    const auto decoded = nlohmann::json::parse('"' + units + '"', nullptr, false);
    return decoded.is_string() ? decoded.get<std::string>() : escape;
}

}  // namespace

std::string getItem(std::string_view splittext, std::string_view stringTo, int indexTo) {
    const std::vector<std::string> pieces = Split(splittext, stringTo);
    return indexTo >= 0 && indexTo < int(pieces.size()) ? pieces[indexTo] : "NULL";
}

int lengthSplit(std::string_view splittext, std::string_view stringTo) {
    return int(Split(splittext, stringTo).size());
}

std::string subStringOjya(std::string_view value, int start, int end) {
    const int first = std::clamp(start, 0, int(value.size()));
    return std::string(value.substr(first, std::max(end, first) - first));
}

std::string unicodeDec(std::string_view value) {
    static const std::regex escape(R"((\\u[[:xdigit:]]{4}){1,64}|\\x[[:xdigit:]]{2}|\\.)");
    std::string decoded, rest(value);
    for (std::smatch match; std::regex_search(rest, match, escape); rest = match.suffix().str()) {
        decoded += match.prefix().str() + Unescape(match.str());
    }
    return decoded + rest;
}

void insertTable(Table& listTo, int noCols, int row, int col, std::string item) {
    // The slack of 1 allows the place just past the end, so an item can be appended.
    listTo.insert(listTo.begin() + Cell(listTo, noCols, row, col, 1), std::move(item));
}

const std::string& getTable(const Table& listTo, int noCols, int row, int col) {
    return listTo[Cell(listTo, noCols, row, col)];
}

void replaceTable(Table& listTo, int noCols, int row, int col, std::string item) {
    listTo[Cell(listTo, noCols, row, col)] = std::move(item);
}

int noItemsTable(const Table& listTo, int noCols) {
    // An unfinished last row is not counted: 7 cells in 3 columns are 2 rows.
    return noCols == 0 ? 0 : int(listTo.size()) / noCols;
}

void removeTable(Table& listTo, int noCols, int row) {
    if (noCols <= 0) return;
    // Both ends are worked out before the erase, so an incomplete row throws and loses nothing.
    listTo.erase(listTo.begin() + Cell(listTo, noCols, row, 1), listTo.begin() + Cell(listTo, noCols, row, noCols) + 1);
}

std::string jsonParseTo(std::string JsonTo, std::string_view FrontBack, std::string_view SplitItem, int pos,
                        std::string_view Item1, int pos1, std::string_view ExtractItem, int pos2) {
    const bool splits = JsonTo.find(SplitItem) != JsonTo.npos;
    const std::string before = getItem(JsonTo, SplitItem, pos - 1), after = getItem(JsonTo, SplitItem, pos);

    // Quoted texts lie at the odd places of a split. If before is {"a":"x", it has 5 pieces, so a
    // pos2 of 1 gives place 3, x, and a pos2 of 2 gives place 1, a.
    if (FrontBack == "back") return getItem(before, kQuote, lengthSplit(before, kQuote) - 2 * pos2);
    if (FrontBack == "forward") return getItem(after, kQuote, 2 * pos2 - 1);
    if (FrontBack == "backfind") {
        return splits ? QuotedAfter(before, ExtractItem, lengthSplit(before, ExtractItem) - pos2) : "";
    }
    if (FrontBack == "backfind2") return QuotedAfter(TailHolding(before, ExtractItem, pos2), ExtractItem, 1);
    return QuotedAfter(splits ? getItem(after, Item1, pos1) : JsonTo, ExtractItem, pos2);
}

std::string dictToString(const Dictionary& d) {
    std::string text;
    for (const auto& [key, value] : d) text.append(text.empty() ? "" : "&").append(key).append("=").append(value);
    return text;
}

std::string dictToOGobj(const Dictionary& d) {
    auto object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : d) object[key] = value;
    return object.dump();
}

}  // namespace dunelark::TrellFunc
