/*
 * Shows one random picture, springs it to full size while it rises, and destroys its object after
 * a second and a half.
 */
#include "customers/expressions_controller.h"

#include "engine/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace dunelark {
namespace {

constexpr Vec2 kFullScale{0.9f};
constexpr float kScalePerSecond = 1, kLifeSeconds = 1.5f;

}  // namespace

void ExpressionsController::Awake() {
    ExpressImage->sprite = LstSprHappy.at(engine::Random::Range(0, int(LstSprHappy.size())));
}

void ExpressionsController::Start() {
    // The duration follows the distance still to grow: from scale zero that is about 1.27, so 1.27
    // seconds, just inside the sign's life.
    const float seconds = engine::Distance(object().scale, kFullScale) / kScalePerSecond;
    engine::tween::Scale(this, kFullScale, seconds).Eased(engine::Ease::OutElastic);
    moveUp();
    Invoke("Destroy", kLifeSeconds, [this] { object().Destroy(); });
}

void ExpressionsController::moveUp() {
    engine::tween::MoveLocalY(this, 250, kLifeSeconds);
}

void ExpressionsController::disableExpressions() {
    ExpressImage->SetEnabled(false);
}

}  // namespace dunelark
