#pragma once

#include <deque>

#include "engine/fwd.h"

namespace dunelark {

// Finished tap effects, oldest first, waiting to be used again.
class VVClickEffectPool {
public:
    Ref<Object> GetFree();
    void Collect(Object& effect) { reusePool_.emplace_back(effect); }
    void Drain();
    std::size_t PoolCount() const { return reusePool_.size(); }

private:
    std::deque<Ref<Object>> reusePool_;
};

// Throws a few sparks wherever the player taps, in every scene. Its object has a child "ClickEffectCamera".
class VVClickEffect : public engine::Component {
public:
    static constexpr std::string_view kClickEffectLayerName = "VVClickEffect";

    Ref<engine::Camera> effectCamera;
    VVClickEffectPool pool;

    // The template's root carries a particle system and a VVClickEffectHide. Both setters clear the screen of effects.
    void SetEffectTemplate(engine::Template effect);
    const engine::Template& EffectTemplate() const { return effect_; }
    // Lets the sparks fly while the time scale is 0.
    void SetIgnorePause(bool ignore);
    bool ignorePause() const { return ignorePause_; }

    void CE_Collect(Object& effect) { pool.Collect(effect); }
    void DestroyAllExisting();

    // For setting it up, and checking the set-up.
    void SetLayerRecursively(int newLayer) { SetLayerRecursively(object(), newLayer); }
    static void SetLayerRecursively(Object& root, int newLayer);
    static bool IsLayerSetRecursively(Object& root, int layer);
    void SetCameraCulling(int effectLayer);
    bool IsInited() const;
    bool IsConfigOK() const;

protected:
    void Awake() override;
    void Update() override;

private:
    Object& TakeEffect();

    engine::Template effect_;
    bool ignorePause_ = false;
};

// Destroys an effect when its particles are done.
class VVClickEffectHide : public engine::Component {
public:
    bool _reuseable = true;  // it could go back into the pool; a pause-proof effect cannot

    void MarkReuseable(bool flag) { _reuseable = flag; }

protected:
    void Update() override;
};

// Moves the particles on its object by real time while the time scale is 0.
class VVUnpauseParticleSystem : public engine::Component {
protected:
    void Update() override;
};

}  // namespace dunelark
