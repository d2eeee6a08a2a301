#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/keys.h"
#include "engine/prefs/prefs.h"
#include "engine/signal.h"

namespace dunelark {

enum class DATA_TYPE { INT, FLOAT, STRING };

// Writes to the save that are tracked for syncing. Reads, and the few untracked writes, go to engine::Prefs.
struct UserDataUtils {
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void SetDate(std::string_view key, engine::DateTime value) { SetString(key, value.ToString()); }
    static void DeleteKey(std::string_view key);

    static inline engine::Signal<std::string_view, const engine::Prefs::Value&> onWritten;
    static inline engine::Signal<std::string_view> onDeleted;

    // The registry: the keys written in this run, in order, each with the type it first had. The save holds a copy.
    static inline std::vector<std::pair<std::string, DATA_TYPE>> LIST_KEY_IN_GAME;

    static void AddKeyToList(std::string_view key, DATA_TYPE type);
    static void RemoveKeyFromList(std::string_view key);
    // Takes over the save's copy, unless that cannot be read.
    static void ReloadListKey();
};

// The types that the save does not know, and reads with a fallback.
struct PlayerPrefsX {
    // Only 1 is true.
    static bool GetBool(std::string_view key, bool fallback = false);
    static void SetBool(std::string_view key, bool value) { UserDataUtils::SetInt(key, value ? 1 : 0); }

    static int GetInt(std::string_view key, int fallback) { return engine::Prefs::GetInt(key, fallback); }
    static float GetFloat(std::string_view key, float fallback) { return engine::Prefs::GetFloat(key, fallback); }
    static std::string GetString(std::string_view key, std::string_view fallback) {
        return engine::Prefs::GetString(key, fallback);
    }
    // A float, or else an int, under the key.
    static float GetNumber(std::string_view key);

    // Throws for a text that is no number.
    static std::int64_t GetInt64(std::string_view key, std::int64_t fallback);
    static void SetInt64(std::string_view key, std::int64_t value);
};

}  // namespace dunelark
