/*
 * Reads two JSON texts of a user record into containers, logging what cannot be parsed.
 */
#include "services/api_user_data_model.h"

#include <nlohmann/json.hpp>

#include "engine/log.h"

namespace dunelark {

using Json = nlohmann::json;

std::map<std::string, int> APIUserDataModel::UpgradeListDict() const {
    // Parsing an empty text would throw, so without this check a record with no list would log an
    // error.
    if (upgrade_list.empty()) return {};
    try {
        return Json::parse(upgrade_list).get<std::map<std::string, int>>();
    } catch (const Json::exception& error) {
        engine::Log::Error("Parse UpgradeList error {} {}", upgrade_list, error.what());
        return {};
    }
}

std::vector<int> APIUserDataModel::ListLevelStarPassed() const {
    if (levelStarPassed.empty()) return {};
    std::vector<int> stars;
    try {
        // Stars read before a bad element are kept: [3, 2, null, 1] gives 3 and 2.
        for (const Json& each : Json::parse(levelStarPassed).get<Json::array_t>()) stars.push_back(each.get<int>());
    } catch (const Json::exception& error) {
        engine::Log::Error("The stars of a user record cannot be read: {}", error.what());
    }
    return stars;
}

}  // namespace dunelark
