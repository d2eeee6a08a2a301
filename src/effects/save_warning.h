#pragma once

#include "engine/fwd.h"

namespace dunelark {

// Tells the player through the toast that progress cannot be saved right now: once when the writes begin to fail,
// and again only after the save has worked for a whole minute and then fails anew. Play goes on, and the save tries
// again by itself. Where no toast shows (the title, a loading screen), the warning waits for the next map or level.
struct SaveWarning {
    static constexpr const char* kTerm = "save.failed";
    static constexpr float kAfterArrivalSeconds = 1;  // the arrival cover has rolled up by then

    // At launch, before the save is opened.
    static void Listen();
    // The hubs of the map and of a level call this when they start.
    static void ShowOwedAfterArrival(engine::Component& hub);
};

}  // namespace dunelark
