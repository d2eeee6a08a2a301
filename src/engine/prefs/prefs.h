#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/signal.h"
#include "engine/time/date_time.h"

// The save: integers, reals and texts by key. What a frame changed is written as one transaction at its end.
namespace engine::Prefs {

// A real is read as the file holds it, so that a count kept as one is not cut to a float's precision.
using Value = std::variant<int, double, std::string>;

// An absent key, or one that holds another type, gives the fallback. An integer beyond an int reads as the nearest.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
// A text that is no date counts as absent.
std::optional<DateTime> GetDate(std::string_view key);
std::optional<Value> Get(std::string_view key);
bool HasKey(std::string_view key);
std::vector<std::string> Keys();
// The file held a value of no type that the save keeps (a NULL or a BLOB) under the key, which therefore reads as
// absent until it is set or deleted. Until then it is written back as it came, as is an integer beyond an int.
bool HeldUnreadable(std::string_view key);
std::vector<std::string> UnreadableKeys();
// The spare copy of the last good launch as it was when the save was opened, for a repair to fall back on: whether
// there is one that can be read, and what it held under the key (nothing when it lacks the key).
bool HasSpare();
std::optional<Value> GetSpare(std::string_view key);

void SetInt(std::string_view key, int value);
// A real that already reads as the value is left as the file holds it.
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void Set(std::string_view key, const Value& value);
void DeleteKey(std::string_view key);
void DeleteAll();

// Throws, with a message for the player that names the folder and why, when the save could never be kept in `folder`:
// it is reached through a link to nothing or a loop of links, it or a folder on the way is a file, the game is not
// allowed into it, or its path is too long for the database. Reads only; Open checks it again.
void RequireUsableFolder(const std::string& folder);
// Opens player.db in `folder`; throws, with a message for the player, when another game has it open or there is no
// telling whether one has, when it cannot be read, or when the folder is not one to keep it in.
// Until then the values live in memory only; those set meanwhile go on top of the file's. `repair` runs on what was
// read before it becomes the new spare copy, so that the old copy can still answer for a value that makes no sense.
void Open(const std::string& folder, const std::function<void()>& repair = {});
// The engine calls these: at the end of each frame, and when the program ends.
void Commit();
void Close();
// Writes what has changed at once, so that it outlives a power cut too, as a frame's commit outlives only a kill: for
// a result that the player has seen. It waits for the disk.
void Save();

// Tells when a write fails for the first time, or after the writes have worked for a whole minute since the last
// failure: once for each spell of trouble, however often a nearly full disk lets a write through. The changes are
// kept, and written with the first write that succeeds.
inline Signal<> onWriteFailed;

}  // namespace engine::Prefs
