#pragma once

#include <string>

namespace dunelark {

// Asks the spreadsheet about subscribers and gift codes. The replies come through SpreadsheetLink::onReply.
// `runtime` tells a request of the running game from one of a tool; here all of them are the game's.
struct DataAnanlytics {
    static constexpr const char* tableName = "UserInfo";
    static constexpr const char* giftCodeSheet = "GiftCode";

    struct PlayerInfo {
        std::string email;
        int level = 0, coins = 0, gems = 0;
        std::string device, typeUser, version;
    };

    static void CreatePlayerTable();
    static void OnSaveUserData(const PlayerInfo& record, bool runtime);

    static void OnGetGiftCode(const std::string& code, bool runtime);
    // Marks every row of the code as claimed.
    static void OnUpdateGiftCode(const std::string& code, bool runtime);
    static void OnCheckGiftCode(const std::string& deviceID, bool runtime);
};

}  // namespace dunelark
