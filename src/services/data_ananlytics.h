#pragma once

#include <string>

namespace dunelark {

// TODO(services): the cloud spreadsheet.
struct DataAnanlytics {
    struct PlayerInfo {
        std::string email;
        int level = 0, coins = 0, gems = 0;
        std::string device, typeUser, version;
    };

    static void OnSaveUserData(const PlayerInfo&, bool /*runtime*/) {}
};

}  // namespace dunelark
