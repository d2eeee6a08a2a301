#pragma once

#include <functional>
#include <string>

#include "core/singleton.h"
#include "core/user_data_utils.h"

namespace dunelark {

struct RequestResult {
    bool request_state = false;
    std::string request_data;
};

// Where a sync server would be joined. The game has none, so nothing is sent and no login is ever answered.
class UserDataSyncBehavior : public Singleton<UserDataSyncBehavior> {
public:
    using Callback = std::function<void(const RequestResult&)>;

    void StartSync() {}
    void StopSync() {}
    void DoLoginByDeviceId(const Callback&) {}
    void DoLoginByCloudUserName(const Callback&) {}
    void DoLoginByDeviceIdNoCallBack() {}
    void DoLoginByCloudUserNameNoCallback() {}
};

// Notes in the save what the next sync has to do.
class SyncDataServer : public Singleton<SyncDataServer> {
public:
    void SetNeedCheckDataSync(int isNeed) { UserDataUtils::SetInt(keys::kNeedCheckDataSync, isNeed); }
    void SetNeedDoRequestForceSetupUserInfo(int isNeed) {
        UserDataUtils::SetInt(keys::kNeedForceSetupUserInfo, isNeed);
    }
};

}  // namespace dunelark
