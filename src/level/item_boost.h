#pragma once

#include <vector>

#include "engine/fwd.h"
#include "engine/resources/sprite.h"

namespace dunelark {

enum class TYPE_BOOST { NO_BURNT, X2_COINS, TIME_COOK, SPEED, DHC, COOK_FAST, NMT, NMC, ND2 };

// The picture of a pair of boosters, for a pack's contents.
class itemBoost : public engine::Component {
public:
    TYPE_BOOST typeBoost = TYPE_BOOST::NO_BURNT;
    std::vector<engine::Sprite> boostImage;
    Ref<engine::Image> boost;
    Ref<engine::Text> numberBoost;

protected:
    void Start() override;
};

// Takes the taps on a row of pre-level boosters that is only for show.
class UIBoostHandle : public engine::Component {
public:
    void onClickUseNoFireItem() {}
    void onClickTimerItem() {}
    void onClickPriceItem() {}
};

}  // namespace dunelark
