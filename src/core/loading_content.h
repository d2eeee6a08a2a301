#pragma once

#include <vector>

#include "engine/fwd.h"
#include "engine/resources/sprite.h"

// What a loading screen gives the player to look at.
namespace dunelark {

// Shows another tip each time.
class ControlLoading : public engine::Component {
public:
    Ref<engine::Text> tip;
    bool isGamePlay = false;

    void OnShowTipsGamePlay();
    // Keeps quiet about the boosters that are still locked.
    void OnShowTipsMap();

protected:
    void OnEnable() override;
};

// Shows a dish that the player has met, or is just about to.
class RandomFoodLoading : public engine::Component {
public:
    // Two lists in step: the burger restaurant uses places 0 to 4, the BBQ 2 to 8.
    struct Menu {
        std::vector<Ref<Object>> ListFoodRandom;  // hidden
        std::vector<engine::Sprite> ListIconFood;
    };

    Menu burger, bbq;
    Ref<engine::Image> icon;
    int rand = 0;

protected:
    void Start() override;
};

// The pulsing "Loading...".
class LoadingAnimation : public engine::Component {
public:
    Ref<engine::Text> sliderText;

protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace dunelark
