#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Odds and ends for picking texts apart and putting them together.
namespace dunelark::TrellFunc {

// A piece of a split text, counted from 0, or "NULL" when there is no such piece.
std::string getItem(std::string_view splittext, std::string_view stringTo, int indexTo);
int lengthSplit(std::string_view splittext, std::string_view stringTo);
// From `start` up to `end`, as far as the text goes.
std::string subStringOjya(std::string_view value, int start, int end);
// Undoes backslash escapes, those of code points included.
std::string unicodeDec(std::string_view value);

// A flat list read as a table: rows count from 0, columns from 1. A cell outside it throws.
using Table = std::vector<std::string>;

void insertTable(Table& listTo, int noCols, int row, int col, std::string item);
const std::string& getTable(const Table& listTo, int noCols, int row, int col);
void replaceTable(Table& listTo, int noCols, int row, int col, std::string item);
int noItemsTable(const Table& listTo, int noCols);  // its rows
void removeTable(Table& listTo, int noCols, int row);

// Picks a quoted value out of JSON-like text without parsing it. `FrontBack` says where, from the `pos`th `SplitItem`:
//   "forward", "back"        the `pos2`th quoted text after it, or before it
//   "backfind", "backfind2"  what is quoted after the `pos2`th `ExtractItem` before it
//   anything else            what is quoted after the `pos2`th `ExtractItem` that follows its `pos1`th `Item1`
std::string jsonParseTo(std::string JsonTo, std::string_view FrontBack, std::string_view SplitItem, int pos,
                        std::string_view Item1, int pos1, std::string_view ExtractItem, int pos2);

using Dictionary = std::vector<std::pair<std::string, std::string>>;

std::string dictToString(const Dictionary& d);  // a=1&b=2
std::string dictToOGobj(const Dictionary& d);   // {"a":"1","b":"2"}

}  // namespace dunelark::TrellFunc
