#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/signal.h"
#include "engine/time/date_time.h"

// The save: integers, floats and texts by key. What a frame changed is written as one transaction at its end.
namespace engine::Prefs {

using Value = std::variant<int, float, std::string>;

// An absent key, or one that holds another type, gives the fallback.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
// A text that is no date counts as absent.
std::optional<DateTime> GetDate(std::string_view key);
std::optional<Value> Get(std::string_view key);
bool HasKey(std::string_view key);
std::vector<std::string> Keys();

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
void DeleteAll();

// Opens player.db in `folder`; throws, with a message for the player, when another game has it open.
// Until then the values live in memory only; those set meanwhile go on top of the file's.
void Open(const std::string& folder);
// The engine calls these: at the end of each frame, and when the program ends.
void Commit();
void Close();

// Tells when a write fails after the last one succeeded, so once for each spell of failures. The changes are kept,
// and written with the first write that succeeds.
inline Signal<> onWriteFailed;

}  // namespace engine::Prefs
