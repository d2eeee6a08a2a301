#pragma once

#include "engine/fwd.h"

namespace dunelark {

// TODO(services): the settings popup.
class SettingControler : public engine::Component {
public:
    void ShowSetting() {}
};

}  // namespace dunelark
