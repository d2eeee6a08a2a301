/*
 * Opens its popup on being enabled; the button closes it. Destroying the object and bringing back
 * the top bar wait for Close's callback, which still uses this component.
 */
#include "services/ui_no_internet_handle.h"

#include "core/audio_manage.h"
#include "effects/popup.h"
#include "engine/ui/button.h"
#include "map/top_bar_map.h"

namespace dunelark {

void UINoInternetHandle::OnEnable() {
    Get<Popup>()->Open();
}

void UINoInternetHandle::Start() {
    btnOK->onClick.Connect(*this, &UINoInternetHandle::OnClickCloseButton);
}

void UINoInternetHandle::OnClickCloseButton() {
    AudioManage::PlayButtonClick();
    Get<Popup>()->Close([this] {
        object().Destroy();
        if (TopBarMap::Instance) TopBarMap::Instance->ShowTopBar();
    });
}

}  // namespace dunelark
