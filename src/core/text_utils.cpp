/*
 * Cuts texts into pieces and reads numbers strictly; one template over std::from_chars serves all
 * the number readers.
 */
#include "core/text_utils.h"

#include <charconv>
#include <stdexcept>
#include <utility>

namespace dunelark {
namespace {

template <class Number>
Number Parse(std::string_view text) {
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // from_chars skips no spaces and takes no plus sign, so " 5", "+5", "5x" and "" all end here,
    // as does a number too large for its type.
    if (error != std::errc() || stop != end) throw std::invalid_argument("not a number: " + std::string(text));
    return number;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 without end, so it is ruled out first.
    for (std::size_t at; !separator.empty() && (at = text.find(separator)) != text.npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

long long ParseInteger(std::string_view text) {
    return Parse<long long>(text);
}

int ParseInt32(std::string_view text) {
    const long long number = ParseInteger(text);
    // 3000000000 gets this far, as it fits a long long.
    if (!std::in_range<int>(number)) throw std::out_of_range(std::string(text) + " is out of range");
    return static_cast<int>(number);
}

float ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

double ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

}  // namespace dunelark
