#pragma once

#include "engine/fwd.h"

namespace dunelark {

// Trades the progress beyond the burger restaurant for coins and gems, and puts the player on the first BBQ level.
class PopUpConvert31 : public engine::Component {
public:
    Ref<engine::Text> coinsConvert, gemsConvert;

    void clickConvert();

protected:
    void OnEnable() override;

private:
    int Coins = 0, Gems = 0, _level = 0;
};

}  // namespace dunelark
