#pragma once

#include <array>

#include "engine/fwd.h"
#include "engine/resources/sprite.h"

namespace dunelark {

// A happy sign, picked at random, that springs up, floats off and is gone.
class ExpressionsController : public engine::Component {
public:
    Ref<engine::Image> ExpressImage;
    std::array<engine::Sprite, 4> LstSprHappy;

    void moveUp();
    void disableExpressions();

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace dunelark
