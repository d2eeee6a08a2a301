#pragma once

#include <string>

#include "kitchen/station.h"

namespace dunelark {

// A station button of the burger restaurant.
class ProductObject : public Station {
public:
    TypePosChar TypePos = TypePosChar::WAIT;

    // What a tap does.
    void StartMoveCharacter(int index);
    // On a pan: throws burnt food away, and closes the hint that pointed at it.
    void CheckItemBurn();

    void OnPlayEffect() override;
    void EffectMinusCoin() override;

    void InitFried();
    void InitException(const engine::Template& marker);
    void hideRound(std::string nameRound);

protected:
    void OnEnable() override;

private:
    Vec2 _localScale{1};
};

}  // namespace dunelark
