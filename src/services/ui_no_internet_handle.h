#pragma once

#include "engine/fwd.h"

namespace dunelark {

// Says that there is no connection. A fresh one is made each time, and its button destroys it.
class UINoInternetHandle : public engine::Component {
public:
    Ref<engine::Button> btnOK;

    void OnClickCloseButton();

protected:
    void OnEnable() override;
    void Start() override;
};

}  // namespace dunelark
