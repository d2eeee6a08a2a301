#pragma once

#include "engine/fwd.h"

namespace dunelark {

// Opens and closes a plain upgrade popup, one without a list. After a win, closing it leads to the map.
class UpgradeManage : public engine::Component {
public:
    void ShowUpgrade();
    void HideUpgrade();
};

}  // namespace dunelark
