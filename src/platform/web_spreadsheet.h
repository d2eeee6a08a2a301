/*
 * Holds the connection and sends each spreadsheet call through a shared `Http`; `Connect` comes
 * first, as a call without an address gets an error.
 */
#pragma once

#include "platform/spreadsheet.h"

namespace platform {

class Http;

// Speaks to a spreadsheet service in the JSON form of docs/spreadsheet.md.
class WebSpreadsheet final : public Spreadsheet {
public:
    explicit WebSpreadsheet(Http& http) : http_(http) {}

    // Affects later calls; requests already sent keep their listener.
    void Connect(Connection connection) override { connection_ = std::move(connection); }

    void CreateSheet(const std::string& sheet, const std::vector<std::string>& columns) override;
    void CreateRow(const std::string& sheet, const std::string& jsonObject) override;
    void GetRows(const std::string& sheet, const Cell& where) override;
    void UpdateRows(const std::string& sheet, const Cell& where, const Cell& set) override;
    void GetSheet(const std::string& sheet) override;
    void GetAllSheets() override;

private:
    struct Request;

    void Send(Query query, Request request);

    // Held by reference, so it must outlive this object.
    Http& http_;
    Connection connection_;
};

}  // namespace platform
