/*
 * Connects the platform's spreadsheet with the current settings on each call to Sheets, and passes
 * each reply on to onReply. Failures are logged and still passed on, so listeners must check the
 * error themselves.
 */
#include "services/spreadsheet_link.h"

#include "core/settings.h"
#include "engine/application.h"

namespace dunelark {

platform::Spreadsheet& SpreadsheetLink::Sheets() {
    platform::Spreadsheet& sheets = engine::Application::Platform().spreadsheet();
    sheets.Connect({Settings::Current.spreadsheetUrl, Settings::Current.spreadsheetPassword, [](const Reply& reply) {
                        if (!reply.error.empty()) engine::Log::Warning("A spreadsheet request failed: {}", reply.error);
                        onReply(reply);
                    }});
    return sheets;
}

}  // namespace dunelark
