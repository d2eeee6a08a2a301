/*
 * Keeps the save's values in memory and has a SaveFile write those that changed. Getters read the
 * one Store; setters update it and list the key as changed, from which WriteChanges brings the
 * file up to date. Open lays the changes made so far over the file's values, Commit writes or
 * waits out a failure, Save also makes the write durable, and Close writes a last time and lets go
 * of the file. Before Open and after Close, values live in memory alone.
 */
#include "engine/prefs/prefs.h"

#include <algorithm>
#include <climits>
#include <limits>
#include <utility>

#include "engine/log.h"
#include "engine/prefs/save_file.h"
#include "engine/time/time.h"

namespace engine::Prefs {
namespace {

constexpr int kFramesBetweenRetries = 60;
// On a disk that is all but full, a write now and then finds room. The player hears of the trouble again only once
// the save has worked for this long, and not each time that it stops anew.
constexpr double kSecondsOfWorkingBeforeTellingAgain = 60;

struct Store {
    Values values;                // as the file holds them, with those set since
    KeySet changed;               // and not yet written
    std::optional<Values> spare;  // read when first asked for, and forgotten once it has been replaced
    bool spareRead = false;
    std::unique_ptr<SaveFile> file;
    bool failing = false;
    int framesUntilRetry = 0;
    // Minus infinity makes the very first failure look like one after long working, so the player
    // is told of it.
    double workingSince = -std::numeric_limits<double>::infinity();  // in unscaled time, since the last failure
};

Store& store() {
    static Store instance;
    return instance;
}

// The pointer leads into the store, so it must not be kept across a set or a delete.
const Held* FindHeld(std::string_view key) {
    const auto found = store().values.find(key);
    return found == store().values.end() ? nullptr : &found->second;
}

template <class T>
const T* Find(std::string_view key) {
    const Held* held = FindHeld(key);
    return held ? std::get_if<T>(held) : nullptr;
}

// 3000000000 gives 2147483647.
int Nearest(std::int64_t whole) {
    return int(std::clamp<std::int64_t>(whole, INT_MIN, INT_MAX));
}

bool IsUnreadable(const Held& held) {
    return std::holds_alternative<Null>(held) || std::holds_alternative<Blob>(held);
}

// What the game reads of a value: nothing of a NULL or a BLOB.
std::optional<Value> Readable(const Held& held) {
    if (const int* whole = std::get_if<int>(&held)) return *whole;
    if (const double* real = std::get_if<double>(&held)) return *real;
    if (const std::string* text = std::get_if<std::string>(&held)) return *text;
    if (const std::int64_t* wide = std::get_if<std::int64_t>(&held)) return Nearest(*wide);
    return std::nullopt;
}

template <class T>
void Set(std::string_view key, T value) {
    // An equal value of the same type lists no change and so causes no write; the same number held
    // as another type is replaced.
    if (const T* old = Find<T>(key); old && *old == value) return;
    store().values.insert_or_assign(std::string(key), std::move(value));
    store().changed.emplace(key);
}

const std::optional<Values>& Spare() {
    Store& save = store();
    // Without a file nothing is marked as read, so a call after Open still looks. A copy that
    // could not be read is remembered as well, and not tried again.
    if (!save.spareRead && save.file) save.spare = save.file->ReadSpare();
    save.spareRead = save.file != nullptr;
    return save.spare;
}

// After a failure the changes stay listed, so the file goes from one whole frame to a later one.
void WriteChanges() {
    Store& save = store();
    // Needs an open file. One that is due for replacing is written even when no key has changed.
    if (save.changed.empty() && !save.file->NeedsReplacing()) return;
    try {
        save.file->Write(save.values, save.changed);
        save.changed.clear();
        if (std::exchange(save.failing, false)) {
            save.workingSince = Time::UnscaledNow();
            Log::Info("The save is being written again");
        }
    } catch (const std::exception& error) {
        save.framesUntilRetry = kFramesBetweenRetries;
        if (std::exchange(save.failing, true)) return;
        // If writes have worked since second 100 and fail at 130, 30 is below 60, so only the log
        // hears of it.
        if (Time::UnscaledNow() - save.workingSince < kSecondsOfWorkingBeforeTellingAgain) {
            Log::Warning("The save cannot be written once more, and will be tried again: {}", error.what());
            return;
        }
        Log::Error("The save cannot be written, and will be tried again: {}", error.what());
        onWriteFailed();
    }
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
    if (const std::int64_t* whole = Find<std::int64_t>(key)) return Nearest(*whole);
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const double* value = Find<double>(key);
    return value ? float(*value) : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

std::optional<DateTime> GetDate(std::string_view key) {
    return DateTime::Parse(GetString(key));
}

std::optional<Value> Get(std::string_view key) {
    const Held* held = FindHeld(key);
    return held ? Readable(*held) : std::nullopt;
}

bool HasKey(std::string_view key) {
    const Held* held = FindHeld(key);
    return held && !IsUnreadable(*held);
}

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : store().values) {
        if (!IsUnreadable(value)) keys.push_back(key);
    }
    return keys;
}

bool HeldUnreadable(std::string_view key) {
    const Held* held = FindHeld(key);
    return held && IsUnreadable(*held);
}

std::vector<std::string> UnreadableKeys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : store().values) {
        if (IsUnreadable(value)) keys.push_back(key);
    }
    return keys;
}

bool HasSpare() {
    return Spare().has_value();
}

std::optional<Value> GetSpare(std::string_view key) {
    const std::optional<Values>& spare = Spare();
    const auto found = spare ? spare->find(key) : Values::const_iterator();
    // The spare is tested first: without one, the iterator belongs to no map and must not be
    // compared.
    return spare && found != spare->end() ? Readable(found->second) : std::nullopt;
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    // Compared as floats: a 0.1 in the file differs from the double made of 0.1f, yet reads as
    // 0.1f, so it keeps its full precision.
    if (const double* old = Find<double>(key); old && float(*old) == value) return;
    Set(key, double(value));
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Set(std::string_view key, const Value& value) {
    // This picks the template above, which fits the held type exactly; a call back into this
    // overload would never end.
    std::visit([key](const auto& held) { Set(key, held); }, value);
}

void DeleteKey(std::string_view key) {
    // A key that is listed as changed but has no value tells the file to delete its row.
    if (store().values.erase(std::string(key)) > 0) store().changed.emplace(key);
}

void DeleteAll() {
    std::vector<std::string> keys;
    // Copied first, since DeleteKey erases from the map being walked. Unlike Keys, this takes in
    // the unreadable values, so they are deleted too.
    for (const auto& [key, value] : store().values) keys.push_back(key);
    for (const std::string& key : keys) DeleteKey(key);
}

void RequireUsableFolder(const std::string& folder) {
    SaveFile::RequireUsableFolder(folder);
}

void Open(const std::string& folder, const std::function<void()>& repair) {
    Store& save = store();
    // This and the read may throw, and do so before the store is touched, so the values in memory
    // stay as they were.
    auto file = std::make_unique<SaveFile>(folder);
    Rows rows = file->Read();
    for (const std::string& key : save.changed) {
        rows.values.erase(key);
        // A key deleted before the opening has no node to extract, so the insert does nothing and
        // the file's value stays erased. The keys remain listed, for WriteChanges to write below.
        rows.values.insert(save.values.extract(key));
    }
    save.values = std::move(rows.values);
    save.file = std::move(file);
    // The store already holds the merged values and the file, so the repair can use the getters,
    // the setters and GetSpare.
    if (repair) repair();
    save.spare.reset();
    save.spareRead = false;
    // Does nothing unless the file is sound, so a new or damaged save gets its copy only at Close,
    // once a write has made the file.
    save.file->KeepSpareCopy(save.values);
    WriteChanges();
}

void Commit() {
    Store& save = store();
    // The countdown runs only while writes fail: set to 60, it lets the 60th Commit try again.
    if (save.file && (!save.failing || --save.framesUntilRetry <= 0)) WriteChanges();
}

void Save() {
    Store& save = store();
    if (!save.file) return;
    WriteChanges();
    if (save.failing) return;
    try {
        save.file->MakeDurable();
    } catch (const std::exception& error) {
        Log::Warning("The save is written, but a power cut may yet take it back: {}", error.what());
    }
}

void Close() {
    Store& save = store();
    if (save.file) {
        // Tries whatever the countdown says, as no later frame will.
        WriteChanges();
        if (save.failing) {
            Log::Error("The latest progress could not be saved");
        } else {
            save.file->KeepSpareCopy(save.values);
        }
    }
    // All but the values return to their defaults, which releases the file and forgets changes
    // still unwritten, while the getters go on answering.
    save = {.values = std::move(save.values)};
}

}  // namespace engine::Prefs
