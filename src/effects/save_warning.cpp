/*
 * Remembers a failed write in one flag until a toast can tell of it. The write-failure signal sets
 * the flag and tries at once; a hub that starts later tries again after a delay. The flag is
 * cleared only when the map or the level has been given the text.
 */
#include "effects/save_warning.h"

#include <string>
#include <utility>

#include "effects/ui_warning_handle.h"
#include "engine/prefs/prefs.h"
#include "engine/text/localization.h"
#include "level/ui_game_play_handle.h"
#include "map/ui_map_handle.h"

namespace dunelark {
namespace {

bool owed = false;

void ShowIfOwed() {
    if (!owed) return;
    const std::string text = engine::Localization::Translate(SaveWarning::kTerm);
    if (UIMapHandle::Instance) {
        UIMapHandle::Instance->OnShowWarning2(text);
    } else if (UIGamePlayHandle::Instance && UIGamePlayHandle::Instance->uiWarningHandle) {
        UIGamePlayHandle::Instance->OnShowWarning(text);
    } else {
        // Leaves the flag set, so that the next hub still finds the warning owed.
        return;
    }
    owed = false;
}

}  // namespace

void SaveWarning::Listen() {
    static bool listening = false;
    // Only the first call connects; a second connection would run the handler twice for one
    // failure.
    if (std::exchange(listening, true)) return;
    engine::Prefs::onWriteFailed.ConnectForever([] {
        owed = true;
        ShowIfOwed();
    });
}

void SaveWarning::ShowOwedAfterArrival(engine::Component& hub) {
    // ShowIfOwed tests the flag again when the delay is over, as another failure may have shown
    // the warning meanwhile.
    if (owed) hub.Invoke("ShowSaveWarning", kAfterArrivalSeconds, ShowIfOwed);
}

}  // namespace dunelark
