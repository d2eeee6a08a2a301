#pragma once

#include "engine/fwd.h"

namespace dunelark {

// Shows the player's id on the label beside it.
class UserIDLabel : public engine::Component {
protected:
    void OnEnable() override;
};

// Shows who is signed in. There is nothing to sign in to, so that is always nobody.
class UserInfoUIController : public engine::Component {
public:
    Ref<Object> nodeNotLogin, nodeLogined, imageAvatar, animation;
    engine::Template noInternetTemplate;
    Ref<Object> canvas;

    void RefreshUI();
    void OnInitUINoInternet();
    void OnClickBtnLogin() {}

protected:
    void Start() override { RefreshUI(); }
};

}  // namespace dunelark
