#include "core/keys.h"

#include <cctype>
#include <map>

#include "core/game_test_setting.h"
#include "core/kitchen_values.h"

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

std::map<std::string, Type, std::less<>> KitchenKeys() {
    std::map<std::string, Type, std::less<>> found;
    for (int restaurant = kBurgerRestaurant; restaurant <= kSteakHouseRestaurant; ++restaurant) {
        for (const KitchenValue& value : KitchenValues::Of(restaurant)) {
            if (value.item) found.emplace(value.item->key, kItemLevel);
            if (value.kind == KitchenValue::Kind::CookTime) found.emplace(value.key, kCookTime);
        }
    }
    return found;
}

}  // namespace

std::optional<Type> TypeOf(std::string_view key) {
    static const std::map<std::string, Type, std::less<>> kitchen = KitchenKeys();
    if (const auto found = kitchen.find(key); found != kitchen.end()) return found->second;
    for (const KeyType& each : kKeyTypes) {
        if (each.key == key) return each.type;
    }
    for (const KeyType& each : kKeyTypes) {
        if (Matches(each.key, key)) return each.type;
    }
    return std::nullopt;
}

}  // namespace dunelark::keys
