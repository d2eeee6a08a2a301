#pragma once

#include "engine/fwd.h"

namespace dunelark {

// The banner that opens a level with its budget and goals, and then hands over to the kitchen.
class UIGoal : public engine::Component {
public:
    static constexpr float kBannerRestY = 450, kBannerAwayY = 1200;
    static constexpr float kMascotRestX = -430, kMascotAwayX = -1200, kMascotTabletY = 200;

    Ref<engine::Component> _anim;  // enabled once the banner has arrived
    Ref<Object> imgBG, MascotMC;
    Ref<engine::Image> iconType, imgType, imgCondition;
    Ref<engine::Text> txtCusNum, txtIsFinish, txtCondition;

protected:
    void OnEnable() override;
    void Start() override;

private:
    void Show();
    void MoveMC();
    engine::Routine Hide();
    void OpenKitchen();
};

}  // namespace dunelark
