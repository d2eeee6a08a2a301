#pragma once

#include "engine/fwd.h"
#include "engine/tween/tween.h"

namespace dunelark {

// A coin label, "+5" or "-3", that rises and is gone.
class BonusController : public engine::Component {
public:
    Ref<engine::Text> textCoin;

protected:
    void Start() override {
        engine::tween::MoveLocalY(this, object().LocalPosition().y + 50, 1.2f).Linear().OnComplete(this, [this] {
            object().Destroy();
        });
    }
};

}  // namespace dunelark
