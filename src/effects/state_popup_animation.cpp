/*
 * Sizes the bubble for the layout when enabled, plays its sound at the start and squashes it on
 * request.
 */
#include "effects/state_popup_animation.h"

#include "core/audio_manage.h"
#include "core/game_test_setting.h"
#include "effects/scale_chain.h"

namespace dunelark {

namespace {

constexpr float kTabletScale = 0.9f;

}  // namespace

void StatePopupAnimation::OnEnable() {
    object().Scaled(GameTestSetting::isSceneIPAD ? kTabletScale : 1);
}

void StatePopupAnimation::Start() {
    AudioManage::PlayShowBubble();
}

void StatePopupAnimation::BubbleEffect() {
    if (!GameTestSetting::isSceneIPAD) return OnPlayEffect();
    // Ends at the 0.9 that OnEnable set; OnPlayEffect would leave the bubble at 1, too large for a
    // tablet.
    Bounce(this, {{1, 0.85f}, {0.9f, 1}, {1, 0.85f}, Vec2{kTabletScale}});
}

void StatePopupAnimation::OnPlayEffect() {
    SquashAndStretch(this, Vec2{1}, engine::Ease::Linear);
}

}  // namespace dunelark
