/*
 * Turns spreadsheet calls into JSON requests and the answers into `Reply` values. Each public call
 * packs an action name and its arguments into a `Request` for `Send`, which adds the password and
 * passes the body to `http_`. `Read` converts the answer, and the result goes to the `onReply`
 * given to `Connect`. Failures arrive there too, as a reply with `error` filled.
 */
#include "platform/web_spreadsheet.h"

#include <nlohmann/json.hpp>

#include "platform/http.h"

namespace platform {

using Json = nlohmann::ordered_json;

struct WebSpreadsheet::Request {
    const char* action;
    Json arguments = Json::object();
};

namespace {

Json ToJson(const Spreadsheet::Cell& cell) {
    return {{"field", cell.field}, {"value", cell.value}};
}

// An error never quotes the server, which might repeat the password.
Spreadsheet::Reply Read(Spreadsheet::Query query, const HttpReply& answer) {
    if (!answer.error.empty()) return {.query = query, .error = answer.error};
    if (!answer.Ok()) return {.query = query, .error = "status " + std::to_string(answer.status)};
    try {
        // Names and rows are pushed in step, so `rows[i]` belongs to `sheets[i]`; one malformed
        // sheet discards the whole reply.
        Spreadsheet::Reply reply{query};
        for (const Json& sheet : Json::parse(answer.body).at("sheets").get<Json::array_t>()) {
            reply.sheets.push_back(sheet.at("name").get<std::string>());
            reply.rows.push_back(Json(sheet.at("rows").get<Json::array_t>()).dump());
        }
        return reply;
    } catch (const Json::exception&) {
        return {.query = query, .error = "malformed reply"};
    }
}

}  // namespace

void WebSpreadsheet::CreateSheet(const std::string& sheet, const std::vector<std::string>& columns) {
    Send(Query::CreateSheet, {"create_sheet", {{"sheet", sheet}, {"columns", columns}}});
}

void WebSpreadsheet::CreateRow(const std::string& sheet, const std::string& jsonObject) {
    // The text must parse as JSON, for the row is nested as a value and not as a quoted string.
    Send(Query::CreateRow, {"create_row", {{"sheet", sheet}, {"row", Json::parse(jsonObject)}}});
}

void WebSpreadsheet::GetRows(const std::string& sheet, const Cell& where) {
    Send(Query::GetRows, {"get_rows", {{"sheet", sheet}, {"where", ToJson(where)}}});
}

void WebSpreadsheet::UpdateRows(const std::string& sheet, const Cell& where, const Cell& set) {
    Send(Query::UpdateRows, {"update_rows", {{"sheet", sheet}, {"where", ToJson(where)}, {"set", ToJson(set)}}});
}

void WebSpreadsheet::GetSheet(const std::string& sheet) {
    Send(Query::GetSheet, {"get_sheet", {{"sheet", sheet}}});
}

void WebSpreadsheet::GetAllSheets() {
    Send(Query::GetAllSheets, {"get_all_sheets"});
}

void WebSpreadsheet::Send(Query query, Request request) {
    // Copies the listener and leaves out `this`, so an answer reaches whoever was connected when
    // the call was made.
    const auto tell = [onReply = connection_.onReply](const Reply& reply) {
        if (onReply) onReply(reply);
    };
    // This reply comes before the caller's own call returns.
    if (connection_.url.empty()) return tell({.query = query, .error = "no address is set"});

    request.arguments["action"] = request.action;
    request.arguments["password"] = connection_.password;
    // Invalid UTF-8 is replaced in the body, since `dump` would otherwise throw.
    http_.Send({.url = connection_.url,
                .jsonBody = request.arguments.dump(-1, ' ', false, Json::error_handler_t::replace),
                .timeoutSeconds = connection_.timeoutSeconds,
                .followRedirects = false},  // the password goes to this address and to no other
               [query, tell](const HttpReply& answer) { tell(Read(query, answer)); });
}

}  // namespace platform
