#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

// Sheets of named columns, kept by a service. No request holds up the frame, and each gets exactly one reply.
class Spreadsheet {
public:
    enum class Query { CreateRow, CreateSheet, GetRows, GetSheet, GetAllSheets, UpdateRows, DeleteRows };
    struct Cell {
        std::string field, value;
    };
    struct Reply {
        Query query;
        std::vector<std::string> sheets{};
        std::vector<std::string> rows{};  // for each sheet, a JSON array of row objects
        std::string error{};              // why the request failed; the lists are then empty
    };
    struct Connection {
        std::string url, password;
        std::function<void(const Reply&)> onReply;
        float timeoutSeconds = 10;
    };

    virtual ~Spreadsheet() = default;

    // Without an address nothing is sent, and a request fails within its call.
    virtual void Connect(Connection connection) = 0;

    virtual void CreateSheet(const std::string& sheet, const std::vector<std::string>& columns) = 0;
    virtual void CreateRow(const std::string& sheet, const std::string& jsonObject) = 0;
    virtual void GetRows(const std::string& sheet, const Cell& where) = 0;
    virtual void UpdateRows(const std::string& sheet, const Cell& where, const Cell& set) = 0;
    virtual void GetSheet(const std::string& sheet) = 0;
    virtual void GetAllSheets() = 0;
};

}  // namespace platform
