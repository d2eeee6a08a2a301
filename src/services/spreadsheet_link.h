#pragma once

#include "engine/signal.h"
#include "platform/spreadsheet.h"

namespace dunelark {

// The game's line to the spreadsheet service that the settings file names.
struct SpreadsheetLink {
    using Query = platform::Spreadsheet::Query;
    using Reply = platform::Spreadsheet::Reply;

    // Every reply, whoever asked; failures too.
    static inline engine::Signal<const Reply&> onReply;

    static platform::Spreadsheet& Sheets();
};

}  // namespace dunelark
