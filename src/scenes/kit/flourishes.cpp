/*
 * Makes the kit's moving decoration: a pointing hand, turning rays and three particle effects.
 * Hand and rays are posed by `Motion`, which passes its own running clock to a plain function each
 * update. The particle effects differ only in their settings and start through `Emitter`. All of
 * it runs on unscaled time, so it keeps moving when game time is slowed or stopped.
 */
#include "scenes/kit/kit.h"

#include <cmath>
#include "engine/particles/particle_system.h"
#include "engine/time/time.h"

namespace dunelark::kit {

using engine::ParticleSettings;
using engine::ParticleSystem;

namespace {

// Endless decoration, told as a function of real time; unlike a tween it costs nothing while it is hidden.
class Motion : public engine::Component {
public:
    // A plain function pointer, so a pose cannot capture anything: it must work from the object
    // and the seconds alone.
    explicit Motion(void (*pose)(Object&, float seconds)) : pose_(pose) {}

protected:
    // The clock advances before the pose is taken, and each `Motion` counts from its own zero.
    void Update() override { pose_(object(), seconds_ += engine::Time::UnscaledDelta()); }

private:
    void (*pose_)(Object&, float);
    float seconds_ = 0;
};

ParticleSystem& Emitter(Object& parent, std::string name, Vec2 at, ParticleSettings settings) {
    // Set here for all effects, over whatever the caller's settings say.
    settings.unscaled = true;
    return Group(parent, std::move(name), at).Add<ParticleSystem>(std::move(settings));
}

}  // namespace

// `at` is where the fingertip points. The glove is offset inside the wrist, so the wrist scales
// about the fingertip and not about the middle of the picture.
Object& PointingHand(Object& parent, Vec2 at) {
    constexpr Vec2 kFromFingertip{14, -52};
    Object& hand = Group(parent, "hand", at);
    hand.rotation = 22;
    Picture(Group(hand, "ripple"), "fx/ring").object().Add<Motion>([](Object& ring, float seconds) {
        // Starts again each second: at 0.5 the ring is 65 wide and half faded, and near 1 it
        // reaches 110 and vanishes.
        const float share = std::fmod(seconds, 1.0f);
        ring.Sized(Vec2{20 + 90 * share}).alpha = 1 - share;
    });
    Object& wrist = Group(hand, "wrist");
    Picture(wrist, "ui/hand", kFromFingertip).object().name = "glove";
    wrist.Add<Motion>([](Object& each, float seconds) {
        // The absolute sine also repeats each second, which keeps the hand in step with the ring.
        // At 0 the scale is 0.9 with no shift; at 0.5 it is 1 with a shift of -20.
        const float lift = std::abs(std::sin(seconds * 180 * engine::kRadiansPerDegree));
        each.At({0, -20 * lift}).Scaled(0.9f + 0.1f * lift);
    });
    return hand;
}

Object& Rays(Object& parent, Vec2 at, float size) {
    Object& rays = Icon(parent, "ui/rays", at, size).object();
    // The angle is computed from the clock, not added to, so a rotation set from outside is
    // overwritten at the next update.
    rays.Add<Motion>([](Object& each, float seconds) { each.rotation = -12 * seconds; });
    return rays;
}

// Loops until it is hidden or removed. Sprites are repeated in the list to favour them: three
// entries of five are plain confetti.
ParticleSystem& Confetti(Object& parent) {
    return Emitter(parent, "confetti", {0, 420},
                   {.sprites = {"fx/confetti", "fx/confetti", "fx/confetti", "fx/streamer", "fx/sparkle"},
                    .colors = {kGold, kPink, kRed, kBlue, kCream, Color::Hex(0x8FE3D0)},
                    .burst = 16,
                    .rate = 12,
                    .duration = 3,
                    .loop = true,
                    .area = {1500, 200},
                    .life = {3, 4.5f},
                    .speed = {110, 260},
                    .direction = {245, 295},
                    .size = {16, 32},
                    .spin = {-220, 220},
                    .gravity = {0, -20}});
}

ParticleSystem& Sparkles(Object& parent, Vec2 at, Vec2 area) {
    return Emitter(parent, "sparkles", at,
                   {.sprites = {"fx/sparkle"},
                    .colors = {kGold, Color::Hex(0xF09A1A), kWhite},
                    .rate = 6,
                    .loop = true,
                    .area = area,
                    .life = {0.7f, 1.3f},
                    .speed = {4, 16},
                    .direction = {60, 120},
                    .size = {16, 32},
                    .endScale = 0.3f});
}

// Does not loop: 14 pieces leave together, and the longest-lived lasts 0.8 seconds.
ParticleSystem& StarBurst(Object& parent, Vec2 at) {
    return Emitter(parent, "burst", at,
                   {.sprites = {"fx/star", "fx/sparkle"},
                    .colors = {kGold, kGold, kWhite},
                    .burst = 14,
                    .duration = 0.1f,
                    .life = {0.45f, 0.8f},
                    .speed = {220, 480},
                    .size = {18, 34},
                    .spin = {-300, 300},
                    .gravity = {0, -260},
                    .drag = 3,
                    .endScale = 0.4f});
}

}  // namespace dunelark::kit
