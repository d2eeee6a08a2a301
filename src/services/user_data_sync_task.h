#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/prefs.h"

namespace dunelark {

// Keeps, in memory, the changes to the save that a sync server has not seen, and knows who the player is to it.
struct UserDataSyncTask {
    using Values = std::map<std::string, engine::Prefs::Value, std::less<>>;

    static inline Values DataNeedSync;
    static inline std::vector<std::string> KeyNeedDelSync;  // in order; a key may stand here twice

    // Joins the signals of UserDataUtils. Once, at launch.
    static void StartTracking();
    static void AddSyncKey(std::string_view key, const engine::Prefs::Value& value);
    static void AddSyncKeyInt(std::string_view key, int value) { AddSyncKey(key, value); }
    static void AddSyncKeyFloat(std::string_view key, float value) { AddSyncKey(key, value); }
    static void AddSyncKeyString(std::string_view key, std::string value) { AddSyncKey(key, std::move(value)); }
    static void DeleteSyncKey(std::string_view key);
    static bool IsNeedSync() { return !DataNeedSync.empty() || !KeyNeedDelSync.empty(); }

    // Identity
    static std::string GetUserID();
    static std::string GetUserName();
    static std::string GetUserNameCloud();
    static std::string GetLoginType();
    static std::string GetDeviceID();
    // The system's own id when that is of any use; otherwise one is made up and stored.
    static std::string CreateNewDeviceID();

    // Every registered key, except those that belong to this device.
    static Values GetAllDataSync();
    // Stores the members of a JSON object, after a wipe when `clearAllOldData` is 1. The device's own keys are never
    // touched. Data that cannot be taken whole throws and changes nothing.
    static void ForceUseDataFromServer(std::string_view data, int clearAllOldData);
    static void ClearAllPlayerPrefsKeyWithIgnore();
};

}  // namespace dunelark
