#pragma once

#include <map>
#include <string>
#include <vector>

namespace dunelark {

// A player's record on the sync server.
struct APIUserDataModel {
    std::string fb_id, username, avatar_url, fullname;
    int coin = 0, gem = 0, heart = 0, max_level = 0, curr_level = 0;
    std::string type_user, email, birthday, address, last_client_info, time_last_updated;
    std::string items, chars, levelStarPassed, heartTimeBar, upgrade_list;
    std::string ForceSyncServerData;
    int ForceSyncDeleteOldKey = 0;

    // upgrade_list, parsed; empty when it cannot be.
    std::map<std::string, int> UpgradeListDict() const;
    // levelStarPassed, as far as it can be parsed.
    std::vector<int> ListLevelStarPassed() const;
};

}  // namespace dunelark
