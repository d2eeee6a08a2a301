/*
 * Every tracked write takes the same path: the value goes to Prefs, then listeners are told, then
 * the key enters the registry. The registry lives in memory as a list and in the save as a JSON
 * object of key and type, rewritten whenever the list gains or loses a key. ReloadListKey goes the
 * other way and replaces the list from the save.
 */
#include "core/user_data_utils.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/text_utils.h"

namespace dunelark {

namespace Prefs = engine::Prefs;
using Json = nlohmann::ordered_json;

namespace {

// Types are stored as their enum numbers, INT as 0, FLOAT as 1 and STRING as 2, so reordering
// DATA_TYPE would misread existing saves. This writes through Prefs directly, because
// UserDataUtils::SetString would list the registry as a key of its own.
void StoreRegistry() {
    Json registry = Json::object();
    for (const auto& [key, type] : UserDataUtils::LIST_KEY_IN_GAME) registry[key] = type;
    Prefs::SetString(keys::kRegistry, registry.dump());
}

// The predicate holds only a view of the key, so it must not outlive the caller's text.
auto Named(std::string_view key) {
    return [key](const auto& entry) { return entry.first == key; };
}

}  // namespace

void UserDataUtils::SetInt(std::string_view key, int value) {
    Prefs::SetInt(key, value);
    onWritten(key, value);
    AddKeyToList(key, DATA_TYPE::INT);
}

void UserDataUtils::SetFloat(std::string_view key, float value) {
    Prefs::SetFloat(key, value);
    onWritten(key, value);
    AddKeyToList(key, DATA_TYPE::FLOAT);
}

void UserDataUtils::SetString(std::string_view key, std::string_view value) {
    Prefs::SetString(key, value);
    onWritten(key, std::string(value));
    AddKeyToList(key, DATA_TYPE::STRING);
}

void UserDataUtils::DeleteKey(std::string_view key) {
    Prefs::DeleteKey(key);
    onDeleted(key);
    RemoveKeyFromList(key);
}

void UserDataUtils::AddKeyToList(std::string_view key, DATA_TYPE type) {
    // The first type wins: a key written as an int and later as a string stays INT.
    if (std::ranges::any_of(LIST_KEY_IN_GAME, Named(key))) return;
    LIST_KEY_IN_GAME.emplace_back(key, type);
    StoreRegistry();
}

void UserDataUtils::RemoveKeyFromList(std::string_view key) {
    if (std::erase_if(LIST_KEY_IN_GAME, Named(key)) > 0) StoreRegistry();
}

void UserDataUtils::ReloadListKey() {
    if (!Prefs::HasKey(keys::kRegistry)) Prefs::SetString(keys::kRegistry, "{}");
    try {
        const Json registry = Json::parse(Prefs::GetString(keys::kRegistry));
        // Entries are gathered in a local list first, so a bad entry halfway throws before the
        // registry in memory is touched.
        decltype(LIST_KEY_IN_GAME) stored;
        for (const auto& [key, type] : registry.get_ref<const Json::object_t&>()) {
            stored.emplace_back(key, type.get<DATA_TYPE>());
        }
        LIST_KEY_IN_GAME = std::move(stored);
    } catch (const Json::exception& error) {
        engine::Log::Error("The save's list of keys cannot be read: {}", error.what());
    }
}

bool PlayerPrefsX::GetBool(std::string_view key, bool fallback) {
    return Prefs::GetInt(key, fallback ? 1 : 0) == 1;
}

float PlayerPrefsX::GetNumber(std::string_view key) {
    return Prefs::GetFloat(key, float(Prefs::GetInt(key)));
}

std::int64_t PlayerPrefsX::GetInt64(std::string_view key, std::int64_t fallback) {
    // The number is kept as text, which lets it exceed the range of the save's int.
    return ParseInteger(Prefs::GetString(key, std::to_string(fallback)));
}

void PlayerPrefsX::SetInt64(std::string_view key, std::int64_t value) {
    UserDataUtils::SetString(key, std::to_string(value));
}

}  // namespace dunelark
