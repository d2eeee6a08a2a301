#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dunelark {

// Empty pieces are kept. An empty separator leaves the text whole.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
// All four throw unless the whole text is such a number.
long long ParseInteger(std::string_view text);
int ParseInt32(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);

}  // namespace dunelark
