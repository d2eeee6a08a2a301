#pragma once

#include <string>

#include "engine/fwd.h"

namespace dunelark {

// For a burger kitchen whose items are rigs: an item upgraded since the last visit makes way, for a moment, for its
// upgrade animation. It takes the same flags as the level controller's bounce, so a scene has one or the other.
class ItemUpgrage : public engine::Component {
public:
    struct Rigs {
        Ref<engine::Rig> item, upgrade;
    };

    Rigs meat, burgerBun, lettuce, tomato, sausage, hotdogBun, ketchup;

    void RunAnimation();
    static void SetAnimation(engine::Rig& Item, engine::Rig& ItemUpgrade, std::string NameAnimation);

protected:
    void OnEnable() override { RunAnimation(); }

private:
    engine::Routine Wait(Rigs rigs, std::string Animation);
};

}  // namespace dunelark
