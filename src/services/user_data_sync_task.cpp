/*
 * Records changes to the save for a later sync and can replace the save with data from a server.
 * Writes and deletions announced by UserDataUtils end up in DataNeedSync and KeyNeedDelSync, which
 * together decide whether a sync is needed. In the other direction, JSON is first turned into
 * typed entries and then stored through the same setters of UserDataUtils. KeyIgnoreSync is the
 * shared list that keeps device keys out of recorded writes, full exports and incoming data, and
 * carries them over a wipe.
 */
#include "services/user_data_sync_task.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/game_test_setting.h"
#include "core/text_utils.h"
#include "core/user_data_utils.h"
#include "engine/application.h"
#include "engine/random.h"

namespace dunelark {

namespace Log = engine::Log;
namespace Prefs = engine::Prefs;
using Json = nlohmann::ordered_json;

namespace {

using Entries = std::vector<std::pair<std::string, Prefs::Value>>;

// JSON writes 5.0 as 5, so these would come back from a server as integers.
constexpr std::string_view LIST_KEY_FORCE_FLOAT[] = {
    keys::kMoney,       "TimeCookBurger",      "TimeCookHotdog",     "TimeCookCoffee",   "TimeCookPotato",
    "TimeBurntBurger",  "TimeBurntHotdog",     "TimeWalkChar",       "BBQTimeCookBeer",  "BBQTimeCookMeat",
    "BBQTimeBurntMeat", "BBQTimeCookShirmp",   "BBQTimeBurntShirmp", "BBQTimeCookSoup",  "TimeCookCoca",
    "TimeCookFish",     "TimeBurntFish",       "TimeCookLobster",    "TimeBurntLobster", "TimeCookSoup",
    "TimeCookBittet",   "TimeBurntBittet",     "TimeCookDuiga",      "TimeBurntDuiga",   "TimeCookSoupSH",
    keys::kOutfitSpeed, keys::kOutfitPatience, keys::kOutfitTips,
};

// The keys that belong to this device and not to the player's progress.
const std::vector<std::string>& KeyIgnoreSync() {
    // Built on the first call, because one name contains the version that the system reports at
    // run time; later calls share the same list.
    static const std::vector<std::string> ignored = {
        "dataName" + engine::Application::System().version,
        keys::kPathDatabase,
        keys::kSyncUserId,
        keys::kSyncLoginType,
        keys::kSyncDeviceId,
        keys::kSyncUserName,
        keys::kRegistry,
    };
    return ignored;
}

bool IsIgnored(std::string_view key) {
    return std::ranges::count(KeyIgnoreSync(), key) > 0;
}

void Store(const std::string& key, const Prefs::Value& value) {
    if (const int* whole = std::get_if<int>(&value)) return UserDataUtils::SetInt(key, *whole);
    if (const double* real = std::get_if<double>(&value)) return UserDataUtils::SetFloat(key, float(*real));
    UserDataUtils::SetString(key, std::get<std::string>(value));
}

Prefs::Value Read(const std::string& key, DATA_TYPE type) {
    if (type == DATA_TYPE::INT) return Prefs::GetInt(key);
    if (type == DATA_TYPE::FLOAT) return Prefs::GetFloat(key);
    return Prefs::GetString(key);
}

// Chooses the stored type from the JSON type, except that a listed key becomes a float whatever
// form its number has: TimeCookFish sent as 5 or as "5" is returned as 5.0, and Store then writes
// it with SetFloat.
Prefs::Value FromServer(const std::string& key, const Json& value) {
    if (value.is_number_float() || std::ranges::count(LIST_KEY_FORCE_FLOAT, key) > 0) {
        const float real = value.is_string() ? ParseFloat(value.get<std::string>()) : value.get<float>();
        // 1e300 is a valid JSON number but too large for a float, so it is refused here and not
        // stored as infinity.
        if (!std::isfinite(real)) throw std::out_of_range(key + " is out of range");
        return real;
    }
    if (value.is_number_integer()) {
        using Limits = std::numeric_limits<int>;
        // A double holds each int exactly, so the limits can be compared without wrapping:
        // 2147483647 passes and 2147483648 throws.
        const double whole = value;
        if (whole < Limits::min() || whole > Limits::max()) throw std::out_of_range(key + " is out of range");
        return int(whole);
    }
    // Booleans are kept as words, and an array or object as its JSON text. Null does not get this
    // far, since EntriesFromServer skips it.
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    return value.is_string() ? value.get<std::string>() : value.dump();
}

Entries EntriesFromServer(const Json& data) {
    if (!data.is_object()) throw std::invalid_argument("the server's data is not a JSON object");
    Entries entries;
    for (const auto& [key, value] : data.items()) {
        // IsIgnored compares whole names, while the prefix test also drops longer keys that begin
        // with kPathDatabase. A null member is passed over, so without a wipe the old value stays.
        if (IsIgnored(key) || key.starts_with(keys::kPathDatabase) || value.is_null()) continue;
        Log::Debug("{} ({}): {}", key, value.type_name(), value.dump());
        entries.emplace_back(key, FromServer(key, value));
    }
    return entries;
}

// Fills in the layout of a version 4 UUID: the 4 and the dashes stay, an x becomes a hex digit,
// and the y becomes 8, 9, a or b, which marks the variant. No hex digit is a y, so the second test
// cannot change what the first has written.
std::string NewGuid() {
    std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& digit : guid) {
        if (digit == 'x') digit = "0123456789abcdef"[engine::Random::Range(0, 16)];
        if (digit == 'y') digit = "89ab"[engine::Random::Range(0, 4)];
    }
    return guid;
}

}  // namespace

void UserDataSyncTask::StartTracking() {
    UserDataUtils::onWritten.ConnectForever(AddSyncKey);
    UserDataUtils::onDeleted.ConnectForever(DeleteSyncKey);
}

void UserDataSyncTask::AddSyncKey(std::string_view key, const Prefs::Value& value) {
    if (IsIgnored(key)) return;
    const auto deletion = std::ranges::find(KeyNeedDelSync, key);
    if (deletion != KeyNeedDelSync.end()) KeyNeedDelSync.erase(deletion);
    // Only the latest value is kept: writing 5 and then 7 leaves one entry with 7.
    DataNeedSync[std::string(key)] = value;
}

void UserDataSyncTask::DeleteSyncKey(std::string_view key) {
    // A value still waiting to be sent is pointless once its key is deleted.
    DataNeedSync.erase(std::string(key));
    KeyNeedDelSync.emplace_back(key);
}

std::string UserDataSyncTask::GetUserID() {
    return std::to_string(Prefs::GetInt(keys::kSyncUserId));
}

// Without a stored name the device id stands in, so this getter may write to the save: GetDeviceID
// can make up an id and store it.
std::string UserDataSyncTask::GetUserName() {
    return Prefs::HasKey(keys::kSyncUserName) ? Prefs::GetString(keys::kSyncUserName) : GetDeviceID();
}

std::string UserDataSyncTask::GetUserNameCloud() {
    return Prefs::GetString(keys::kUserNameCloud);
}

std::string UserDataSyncTask::GetLoginType() {
    return std::to_string(Prefs::GetInt(keys::kSyncLoginType));
}

std::string UserDataSyncTask::GetDeviceID() {
    return Prefs::HasKey(keys::kSyncDeviceId) ? Prefs::GetString(keys::kSyncDeviceId) : CreateNewDeviceID();
}

// The system's id is returned without being stored, so GetDeviceID asks for it again next time.
// Only a made-up id is stored, as it could not be found again otherwise.
std::string UserDataSyncTask::CreateNewDeviceID() {
    const std::string& own = engine::Application::System().deviceId;
    const bool blank = own.find_first_not_of(" \t\r\n") == own.npos;
    if (!blank && own != "Default" && own != "=" && own != "AndroidDefault") return own;

    std::string id = GameTestSetting::GetOSType() + NewGuid();
    UserDataUtils::SetString(keys::kSyncDeviceId, id);
    return id;
}

UserDataSyncTask::Values UserDataSyncTask::GetAllDataSync() {
    Log::Debug("GetAllDataSync()");
    UserDataUtils::ReloadListKey();
    Values values;
    for (const auto& [key, type] : UserDataUtils::LIST_KEY_IN_GAME) {
        if (!IsIgnored(key)) values[key] = Read(key, type);
    }
    return values;
}

void UserDataSyncTask::ForceUseDataFromServer(std::string_view data, int clearAllOldData) {
    Log::Debug("ForceUseDataFromServer start ");
    // The JSON text null does nothing, not even the wipe. Text that is not JSON throws in parse,
    // before the save is touched.
    if (const Json parsed = Json::parse(data); !parsed.is_null()) {
        // All members are converted before the wipe, so one that is out of range throws while the
        // old save is still whole.
        const Entries entries = EntriesFromServer(parsed);
        if (clearAllOldData == 1) ClearAllPlayerPrefsKeyWithIgnore();
        for (const auto& [key, value] : entries) Store(key, value);
    }
    Log::Debug("ForceUseDataFromServer finished ");
}

void UserDataSyncTask::ClearAllPlayerPrefsKeyWithIgnore() {
    Entries kept;
    for (const std::string& key : KeyIgnoreSync()) {
        // Copies are taken before DeleteAll, which spares nothing. A key without a value is left
        // out, so the wipe does not create it.
        if (const std::optional<Prefs::Value> value = Prefs::Get(key)) kept.emplace_back(key, *value);
    }
    Prefs::DeleteAll();
    for (const auto& [key, value] : kept) {
        Log::Debug("Keeping {}", key);
        Store(key, value);
    }
}

}  // namespace dunelark
