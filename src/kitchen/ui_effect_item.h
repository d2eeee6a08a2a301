#pragma once

#include "engine/fwd.h"

namespace dunelark {

// The bounces of stations and cups, most of them with a hop.
class UIEffectItem : public engine::Component {
public:
    // Around the scale it had when it was shown
    void OnPlayEffectUpgrade();
    void OnPlayEffectClick();

    // Around scale 1
    void OnPlayEffect();   // lands at height 4
    void OnPlayEffect1();  // lands at height 0
    void PlayEffect();     // lands where it was
    void OnPlayEffectItem();
    void OnPlayEffectCola();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Hop(float top, float landing, float secondsEachWay);

    Vec2 _localScale{1};
    float _localY = 0;
};

}  // namespace dunelark
