/*
 * Finds out how the value under a save key must be read, or that the game does not know the key.
 * TypeOf asks the kitchen's own keys first, then the table's literal keys, then its patterns, and
 * last the names that come from the game's content. The kitchen keys and the content's marks are
 * each gathered once, on first need, and kept while the program runs.
 */
#include "core/keys.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <set>
#include <span>

#include "core/connect_db.h"
#include "core/database_reads.h"
#include "core/game_test_setting.h"
#include "core/kitchen_values.h"
#include "engine/application.h"

namespace dunelark::keys {
namespace {

// The cast matters: isdigit is undefined for a negative char, which a non-ASCII byte in a key can
// be.
bool IsDigit(char each) {
    return std::isdigit(static_cast<unsigned char>(each)) != 0;
}

// A number of a family whose members are counted out is written as the game writes it, without a leading zero.
bool IsMember(std::string_view digits, const Numbers& numbers) {
    if (numbers.Any()) return true;
    long number = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
    // Writing the number back out exposes leading zeros: "03" parses to 3, but "3" differs from
    // "03". Digits too long for a long fail with an error.
    return error == std::errc{} && end == digits.end() && std::to_string(number) == digits && number >= numbers.least &&
           number <= numbers.most &&
           (numbers.only.empty() || std::ranges::find(numbers.only, number) != numbers.only.end());
}

// Matches the whole key, using up one set of numbers for each #. For "key#open#", "key2open3"
// passes with 2 in 1 to 6 and 3 in 1 to 4, while "key2open5" fails.
bool Matches(std::string_view pattern, std::string_view key, std::span<const Numbers> numbers) {
    if (pattern.empty()) return key.empty();
    if (pattern.front() == '*') return true;
    if (pattern.front() != '#') {
        return !key.empty() && key.front() == pattern.front() && Matches(pattern.substr(1), key.substr(1), numbers);
    }
    // Takes the whole run of digits and never gives one back, so a pattern cannot have a digit
    // right after its #.
    std::size_t digits = 0;
    while (digits < key.size() && IsDigit(key[digits])) ++digits;
    const bool counted = !numbers.empty();
    return digits > 0 && IsMember(key.substr(0, digits), counted ? numbers.front() : kAnyNumber) &&
           Matches(pattern.substr(1), key.substr(digits), counted ? numbers.subspan(1) : numbers);
}

std::map<std::string, Type, std::less<>> KitchenKeys() {
    std::map<std::string, Type, std::less<>> found;
    for (int restaurant = kBurgerRestaurant; restaurant <= kSteakHouseRestaurant; ++restaurant) {
        for (const KitchenValue& value : KitchenValues::Of(restaurant)) {
            // emplace keeps the first type filed under a key, so meeting the same item again
            // changes nothing.
            if (value.item) found.emplace(value.item->key, kItemLevel);
            if (value.kind == KitchenValue::Kind::CookTime) found.emplace(value.key, kCookTime);
        }
    }
    return found;
}

// "Unlocked: " followed by an item's name and its restaurant, for every name that the upgrade tables give an item.
std::set<std::string, std::less<>> UnboxedMarks() {
    std::set<std::string, std::less<>> marks;
    for (int restaurant = kBurgerRestaurant; restaurant <= kSteakHouseRestaurant; ++restaurant) {
        for (const Row& row : ConnectDB::Select(ConnectDB::UpgradeTable(restaurant), {})) {
            if (row.HoldsText(upgrade_column::kName))
                marks.insert(Unboxed(row.Text(upgrade_column::kName), restaurant));
        }
    }
    return marks;
}

std::optional<Type> TypeOfContentNamed(std::string_view key) {
    if (key.starts_with(kPathDatabase)) {
        if (key == kPathDatabase + engine::Application::System().version) return kText;
    } else if (key.starts_with(kUnboxed)) {
        // Filled at the first key with this prefix, so the upgrade tables must be readable by
        // then.
        static const std::set<std::string, std::less<>> unboxed = UnboxedMarks();
        if (unboxed.contains(key)) return kFlag;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Type> TypeOf(std::string_view key) {
    static const std::map<std::string, Type, std::less<>> kitchen = KitchenKeys();
    if (const auto found = kitchen.find(key); found != kitchen.end()) return found->second;
    for (const KeyType& each : kKeyTypes) {
        if (each.key == key) return each.type;
    }
    // A family may span several rows, so a failed row only moves on to the next: "SNewItem9"
    // misses 1 to 7 and fits the row for 9, while "SNewItem8" fits neither.
    for (const KeyType& each : kKeyTypes) {
        if (Matches(each.key, key, each.numbers)) return each.type;
    }
    return TypeOfContentNamed(key);
}

}  // namespace dunelark::keys
