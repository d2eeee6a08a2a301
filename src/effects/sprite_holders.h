#pragma once

#include "engine/fwd.h"
#include "engine/resources/sprite.h"

namespace dunelark {

// The first holder of its kind to wake in a scene is the one that screens read.
template <class Holder>
class SpriteHolder : public engine::Component {
public:
    static inline Ref<Holder> Instance;

protected:
    void Awake() override {
        if (!Instance) Instance = static_cast<Holder*>(this);
    }
};

// Pictures that several screens share. The map holds one, and so does every level, for its pause popup.
class ResoureMapHandle : public SpriteHolder<ResoureMapHandle> {
public:
    engine::Sprite spriteLike, spriteDish, spriteCoin;         // goals
    engine::Sprite spriteBurn, spriteRecycle, spriteCustomer;  // conditions
    engine::Sprite spriteLockBoost, spriteUnlockBoost;         // behind a booster
    engine::Sprite spriteCircleGreen, spriteCircleRed;         // its badge: in use, and not
    engine::Sprite spriteBGGreen, spriteBGPink;                // a switch: on, and off
    engine::Sprite spriteBBQ, spriteSeafoodRes, spriteSteakHouse;
};

// The conditions' icons in a level.
class ResourceGamePlayHandle : public SpriteHolder<ResourceGamePlayHandle> {
public:
    engine::Sprite spriteNoRecycle, spriteNoBurn, spriteNoCusLeave;
};

}  // namespace dunelark
