/*
 * Throws, moves and draws short-lived sprites. Update hands the frame's time to Simulate, which
 * first lets Emit pay out the particles owed through Spawn, then moves and ages them all and drops
 * the expired; Paint only reads what is left. Stop ends the emission alone, while disabling also
 * clears the particles.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/random.h"
#include "engine/time/time.h"
#include "engine/ui/painter.h"

namespace engine {

namespace {

// As shares of a particle's life.
constexpr float kFadeIn = 0.08f, kFadeOut = 0.35f;

float Draw(ParticleSettings::Range range) {
    return Random::Range(range.min, range.max);
}

std::size_t DrawIndex(std::size_t count) {
    return static_cast<std::size_t>(Random::Range(0, static_cast<int>(count)));
}

}  // namespace

// The burst is only owed here and comes out in the next Simulate; setting the debt anew drops what
// an earlier run left.
void ParticleSystem::Play() {
    if (playing_) return;
    playing_ = true;
    time_ = 0;
    owed_ = static_cast<float>(settings.burst);
}

void ParticleSystem::Stop() {
    playing_ = false;
}

void ParticleSystem::OnEnable() {
    if (settings.playOnEnable) Play();
}

void ParticleSystem::Update() {
    Simulate(settings.unscaled ? Time::UnscaledDelta() : Time::Delta());
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0) return;
    if (playing_) Emit(seconds);
    // Held at zero, as a long step would otherwise turn the velocity round: drag 5 over 0.3
    // seconds gives -0.5.
    const float slowing = std::max(1 - settings.drag * seconds, 0.0f);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + settings.gravity * seconds) * slowing;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    // Comes after the ageing, so Paint meets only particles whose age is below their life, and can
    // divide by that life.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::Emit(float seconds) {
    // Fractions carry over: at a rate of 30, a step of 1/60 second owes 0.5, so one comes every
    // second step. The debt is paid even when nothing may spawn, so no backlog bursts out later.
    for (owed_ += settings.rate * seconds; owed_ >= 1; --owed_) {
        if (emissionEnabled && !settings.sprites.empty()) Spawn();
    }
    time_ += seconds;
    if (time_ < settings.duration) return;
    playing_ = settings.loop;
    time_ = playing_ ? time_ - settings.duration : settings.duration;
    // The next round's burst, paid by the next Emit; without a loop it waits unpaid until Play
    // overwrites it.
    owed_ += static_cast<float>(settings.burst);
}

void ParticleSystem::Spawn() {
    const float direction = Draw(settings.direction) * kRadiansPerDegree;
    const bool spins = settings.spin.min != 0 || settings.spin.max != 0;
    particles_.push_back({
        .position = settings.area * Vec2{Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f})},
        .velocity = Vec2{std::cos(direction), std::sin(direction)} * Draw(settings.speed),
        .age = 0,
        .life = Draw(settings.life),
        .size = Draw(settings.size),
        .angle = spins ? Draw({0, 360}) : 0,
        .spin = Draw(settings.spin),
        .sprite = DrawIndex(settings.sprites.size()),
        .color = DrawIndex(settings.colors.size()),
    });
}

void ParticleSystem::Paint(Painter& painter, int /*raise*/) {
    for (const Particle& particle : particles_) {
        const Sprite& sprite = settings.sprites.at(particle.sprite);
        if (!sprite.Texture()) continue;
        const float lived = particle.age / particle.life;
        const float size = particle.size * Lerp(1.0f, settings.endScale, lived);
        // The longer side takes the whole size: a 64 by 32 sprite at size 16 gets half extents of
        // 8 and 4.
        const Vec2 half = sprite.Size() / std::max(sprite.Size().x, sprite.Size().y) * size / 2.0f;
        // Half opaque at 0.04 and again at 0.825 of the life, and full from 0.08 to 0.65.
        const Color fade = Color{}.WithAlpha(std::min({lived / kFadeIn, (1 - lived) / kFadeOut, 1.0f}));
        painter.Quad(sprite.Texture(), {-half, half}, Transform::From(particle.position, particle.angle),
                     settings.colors.at(particle.color) * fade);
    }
}

}  // namespace engine
