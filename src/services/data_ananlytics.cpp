/*
 * Turns requests about players and gift codes into calls on the shared SpreadsheetLink, without
 * returning a reply.
 */
#include "services/data_ananlytics.h"

#include <nlohmann/json.hpp>

#include "services/spreadsheet_link.h"

namespace dunelark {

void DataAnanlytics::CreatePlayerTable() {
    SpreadsheetLink::Sheets().CreateSheet(tableName, {"email", "level", "coins", "gems", "device", "typeUser"});
}

void DataAnanlytics::OnSaveUserData(const PlayerInfo& record, bool /*runtime*/) {
    using Json = nlohmann::ordered_json;
    // The ordered kind of JSON keeps the fields in this order, where the plain one would sort them
    // by name.
    const Json row{{"email", record.email},    {"level", record.level},   {"coins", record.coins},
                   {"gems", record.gems},      {"device", record.device}, {"typeUser", record.typeUser},
                   {"version", record.version}};
    // The replace handler puts a replacement mark for bytes that are not UTF-8, which a device
    // name may hold; by default dump would throw.
    SpreadsheetLink::Sheets().CreateRow(tableName, row.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void DataAnanlytics::OnGetGiftCode(const std::string& code, bool /*runtime*/) {
    SpreadsheetLink::Sheets().GetRows(giftCodeSheet, {"code", code});
}

void DataAnanlytics::OnUpdateGiftCode(const std::string& code, bool /*runtime*/) {
    // ModelGiftCode::IsClaimed takes any state but 0 as claimed.
    SpreadsheetLink::Sheets().UpdateRows(giftCodeSheet, {"code", code}, {"state", "1"});
}

void DataAnanlytics::OnCheckGiftCode(const std::string& deviceID, bool /*runtime*/) {
    SpreadsheetLink::Sheets().GetRows(giftCodeSheet, {"deviceID", deviceID});
}

}  // namespace dunelark
