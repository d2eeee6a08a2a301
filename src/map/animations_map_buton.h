#pragma once

#include "engine/fwd.h"
#include "engine/tween/tween.h"

namespace dunelark {

// The pulse of a button on the map.
class AnimationsMapButon : public engine::Component {
public:
    // Swells once, and stays so.
    void callAnimations() {
        tween_.Kill();
        tween_ = engine::tween::Scale(this, 1.15f, 1).Unscaled();
    }

protected:
    void OnEnable() override { tween_ = engine::tween::Scale(object().Scaled(1), 1.1f, 1).Unscaled().Yoyo(); }
    void OnDisable() override { tween_.Kill(true); }

private:
    engine::Tween tween_;
};

// Marks an object of the map, and does nothing.
class TranslateMap : public engine::Component {};

}  // namespace dunelark
