#pragma once

#include <vector>

#include "engine/resources/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

// What a particle system throws, and how. Lengths are canvas units, angles degrees.
struct ParticleSettings {
    struct Range {
        float min = 0, max = 0;
    };

    std::vector<Sprite> sprites{};  // each particle takes one of each
    std::vector<Color> colors{Color{}};
    int burst = 0;   // at the start of each round
    float rate = 0;  // per second
    float duration = 1;
    bool loop = false;
    bool playOnEnable = true;
    bool unscaled = false;
    Vec2 area{0};  // they start anywhere in a box of this size
    Range life{0.5f, 0.8f};
    Range speed{80, 160};
    Range direction{0, 360};  // 90 is up
    Range size{16, 24};
    Range spin{0, 0};
    Vec2 gravity{0};
    float drag = 0;
    float endScale = 1;
};

// Sparks, smoke and confetti, in the object's own space. Each particle fades at the end of its life.
class ParticleSystem : public Graphic {
public:
    explicit ParticleSystem(ParticleSettings particleSettings) : settings(std::move(particleSettings)) {}

    ParticleSettings settings;
    bool emissionEnabled = true;

    void Play();  // does nothing while it plays
    void Stop();  // those in the air live on
    void Clear() { particles_.clear(); }
    void Simulate(float seconds);

    bool IsStopped() const { return !playing_ && particles_.empty(); }
    float PlaybackTime() const { return time_; }
    std::size_t Count() const { return particles_.size(); }

    void Paint(Painter& painter, int raise) override;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    struct Particle {
        Vec2 position, velocity;
        float age, life, size, angle, spin;
        std::size_t sprite, color;
    };

    void Emit(float seconds);
    void Spawn();

    std::vector<Particle> particles_;
    float time_ = 0, owed_ = 0;
    bool playing_ = false;
};

}  // namespace engine
