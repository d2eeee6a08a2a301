/*
 * Starts short tweens on an image's alpha or fill amount as its component starts or is enabled.
 */
#include "effects/fades.h"

#include "engine/ui/image.h"

namespace dunelark {

namespace tween = engine::tween;
using engine::Image;

void FadeDown::OnEnable() {
    tween::Fade(Get<Image>(), 0, 1.2f);
}

void FadeImage::Start() {
    Get<Image>()->color.a = 0.5f;
    tween::Fade(Get<Image>(), 1, 0.7f);
}

void CircleEffect::OnEnable() {
    filling_ = tween::Fill(Get<Image>(), 1, 1);
}

void CircleEffect::OnDisable() {
    // Killed first, for a running fill would write over the zero that the next showing starts
    // from.
    filling_.Kill();
    Get<Image>()->fillAmount = 0;
}

}  // namespace dunelark
