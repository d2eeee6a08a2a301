/*
 * Attaches the service popups to the map and to a level. Popups that their hub refers to are
 * stored in it as they are built, while the no-internet popup is stored as a recipe and built when
 * the hub asks for it.
 */
#include "scenes/services/services.h"

#include "core/process_loading.h"
#include "level/ui_game_play_handle.h"
#include "map/top_bar_map.h"
#include "map/ui_map_handle.h"
#include "scenes/map/map_scene.h"
#include "scenes/services/service_screens.h"
#include "services/scene_sync_data_controller.h"
#include "services/setting_controler.h"

namespace dunelark {

namespace {

// The outer function keeps the pointer, not a copy of the text, so `term` must outlive the recipe,
// as a string literal does. Each call makes a new popup under the parent it is given.
UIMapHandle::PopupTemplate NoInternetPopup(const char* term) {
    return [term](Object& parent) -> Object& {
        return engine::Instantiate([term](Object& root) { FillNoInternetPopup(root, term); }, parent, "no-internet");
    };
}

}  // namespace

void BuildServiceScreens(MapScene& map) {
    map.topBar->_setting = AddSettingsPopup(map.popups);
    map.topBar->ObjMoregame = AddMoreGamesPopup(map.popups);
    AddMoreGamesList(map.popups);
    AddGiftCodePopup(map.popups);
    map.hub.noInternetPopup = NoInternetPopup("offline.words");
    map.hub.noInternetBundlePopup = NoInternetPopup("offline.download");
}

void AddServiceScreens(UIGamePlayHandle& hub) {
    // The lambda is needed for the default `term`: a pointer to the function would not carry it.
    hub.noInternetTemplate = [](Object& root) { FillNoInternetPopup(root); };
    WarningSynData& warning = AddSyncWarning(*hub.canvas);
    warning.loading = hub.loading;
    hub.UIWarningSyn = warning.object();
}

}  // namespace dunelark
