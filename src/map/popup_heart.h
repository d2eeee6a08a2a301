#pragma once

#include "engine/fwd.h"
#include "engine/resources/sprite.h"

namespace dunelark {

// Offers a heart for a video, at most one every half hour. The heart for gems beside it is the top bar's.
class PopupHeart : public engine::Component {
public:
    Ref<engine::Button> btnClose, btnWatch;
    Ref<engine::Image> imgbtnWatch;
    engine::Sprite SprActive, SprDeActive;
    Ref<engine::Text> txtTime;  // the video button's label
    Ref<Object> video;          // its icon

    void OnClickCloseButton();
    void WatchAdsHeart();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void CountDownTime();
    void OfferVideo(bool offered);

    float labelOutline_ = 0;
};

}  // namespace dunelark
