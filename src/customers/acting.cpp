/*
 * Listens to the animations that CustomerObject plays and answers some of them with a voice clip,
 * while each frame sets the figure's opacity from its x position.
 */
#include "customers/acting.h"

#include <algorithm>

#include "customers/customer_object.h"

namespace dunelark {
namespace {

constexpr float kFadeLength = 90;

}  // namespace

void Acting::Awake() {
    Get<CustomerObject>()->onAnimation.Connect(*this, &Acting::Begin);
}

void Acting::Update() {
    const float x = object().position.x;
    // The nearer edge decides: 45 units inside it gives 0.5, 90 or more gives 1, and beyond it the
    // clamp holds 0.
    object().alpha =
        std::clamp(std::min(x - CustomerObject::kEntranceX, CustomerObject::kExitX - x) / kFadeLength, 0.f, 1.f);
}

void Acting::Begin(std::string_view clip) {
    CustomerObject& customer = *Get<CustomerObject>();
    // Playing the same clip again stays silent until another clip has come between.
    if (clip == last_) return;
    last_ = clip;
    if (clip == "happy") Say(customer, CustomerObject::kHappyClip);
    if (clip == "sad") Say(customer, CustomerObject::kSadClip);
    if (clip == "angry" || clip == "walk-angry") Say(customer, CustomerObject::kAngryClip);
}

void Acting::Say(CustomerObject& customer, int saying) {
    customer.PlaySound(false, customer._audioClip.at(saying));
}

}  // namespace dunelark
