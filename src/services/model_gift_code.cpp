/*
 * Reads gift-code rows from JSON and tells whether a row is meant for this device.
 */
#include "services/model_gift_code.h"

#include <nlohmann/json.hpp>

#include "core/text_utils.h"
#include "engine/application.h"
#include "engine/log.h"

namespace dunelark {

using Json = nlohmann::json;

namespace {

// Brings a cell to text: the number 5 and the text 5 give the same result, and null gives an empty
// one. A row that is not an object makes value() throw, which ReadRows catches.
std::string TextIn(const Json& row, const char* field) {
    const Json cell = row.value(field, Json(""));
    if (cell.is_null()) return {};
    return cell.is_string() ? cell.get<std::string>() : cell.dump();
}

int NumberIn(const Json& row, const char* field) {
    const std::string text = TextIn(row, field);
    return text.empty() ? 0 : ParseInt32(text);
}

}  // namespace

bool ModelGiftCode::IsForThisDevice() const {
    // A row without a device matches none, even where the system reports no id either.
    return !deviceID.empty() && deviceID == engine::Application::System().deviceId;
}

std::vector<ModelGiftCode> ModelGiftCode::ReadRows(const std::string& json) {
    try {
        // Local to the try block, so one bad row discards those already read.
        std::vector<ModelGiftCode> rows;
        for (const Json& row : Json::parse(json).get<Json::array_t>()) {
            rows.push_back({TextIn(row, "code"), NumberIn(row, "amountCoin"), NumberIn(row, "amountGem"),
                            NumberIn(row, "state"), TextIn(row, "deviceID")});
        }
        return rows;
    } catch (const std::exception&) {
        // Without the reason, which may quote the server, and a server may repeat the password.
        engine::Log::Error("The gift codes cannot be read: a row is not in the sheet's form");
        return {};
    }
}

}  // namespace dunelark
