/*
 * Turns an object the caller already has into the no-internet popup, which lets the same function
 * serve as the recipe for popups instantiated later; the handle receives just the OK button.
 */
#include "scenes/kit/kit.h"
#include "scenes/level/level_screens.h"
#include "scenes/services/service_screens.h"
#include "services/ui_no_internet_handle.h"

namespace dunelark {

void FillNoInternetPopup(Object& root, const char* term) {
    Object& panel = kit::MakePanelPopup(root, {620, 480}).panel;
    AddShowpiece(panel, "icons/wifi-off", {0, 76});
    PerchLark(panel, "idle");
    kit::Ribbon(panel, "offline.title");
    kit::Label(panel, term, {0, -54}, {510, 96}, kit::kBody);
    root.Add<UINoInternetHandle>().btnOK = kit::TextButton(panel, "no-internet/ok", "reward.ok", {0, -146}).button;
}

}  // namespace dunelark
