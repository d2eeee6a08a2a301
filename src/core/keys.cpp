#include "core/keys.h"

#include <cctype>

namespace dunelark::keys {
namespace {

bool IsDigit(char each) {
    return std::isdigit(static_cast<unsigned char>(each)) != 0;
}

bool Matches(std::string_view pattern, std::string_view key) {
    if (pattern.empty()) return key.empty();
    if (pattern.front() == '*') return true;
    if (pattern.front() != '#')
        return !key.empty() && key.front() == pattern.front() && Matches(pattern.substr(1), key.substr(1));
    std::size_t digits = 0;
    while (digits < key.size() && IsDigit(key[digits])) ++digits;
    return digits > 0 && Matches(pattern.substr(1), key.substr(digits));
}

}  // namespace

std::optional<Type> TypeOf(std::string_view key) {
    for (const KeyType& each : kKeyTypes) {
        if (each.key == key) return each.type;
    }
    for (const KeyType& each : kKeyTypes) {
        if (Matches(each.key, key)) return each.type;
    }
    return std::nullopt;
}

}  // namespace dunelark::keys
