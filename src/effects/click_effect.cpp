/*
 * Plays a particle effect wherever the pointer goes down, from an object that outlives scene
 * changes. Update takes an effect from the pool, or makes one from the template when the pool is
 * empty, and places it through the effect camera. VVClickEffectHide destroys its effect once the
 * particles stop.
 */
#include "effects/click_effect.h"

#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"

namespace dunelark {

using engine::ParticleSystem;

namespace {

int EffectLayer() {
    // A negative result counts as no such layer: TakeEffect then leaves the effect's layer alone,
    // and IsInited is false.
    return engine::Camera::RenderLayer(VVClickEffect::kClickEffectLayerName);
}

}  // namespace

Ref<Object> VVClickEffectPool::GetFree() {
    // The null reference tells TakeEffect to make a new effect.
    if (reusePool_.empty()) return {};
    Ref<Object> oldest = reusePool_.front();
    reusePool_.pop_front();
    return oldest;
}

void VVClickEffectPool::Drain() {
    // The queue is emptied before anything is destroyed, and references to objects already gone
    // are skipped.
    for (const Ref<Object>& effect : std::exchange(reusePool_, {})) {
        if (effect) effect->Destroy();
    }
}

void VVClickEffect::Awake() {
    object().KeepAcrossScenes();
    effectCamera = object().Find("ClickEffectCamera")->Get<engine::Camera>();
}

void VVClickEffect::Update() {
    if (!engine::Input::PointerWentDown()) return;
    Object& effect = TakeEffect();
    effect.SetWorldPosition(effectCamera->ScreenToWorld(engine::Input::PointerPixels()));
    effect.Get<ParticleSystem>()->Play();
    if (ignorePause_) {
        for (const auto& unpause : effect.GetAll<VVUnpauseParticleSystem>()) unpause->SetEnabled(true);
        effect.Get<VVClickEffectHide>()->MarkReuseable(false);
    } else {
        effect.Get<ParticleSystem>()->emissionEnabled = true;
    }
}

Object& VVClickEffect::TakeEffect() {
    if (const Ref<Object> reused = pool.GetFree()) {
        reused->SetParent(object());
        reused->SetActive(true);
        return *reused;
    }
    Object& effect = engine::Instantiate(effect_, object(), "sparks");
    if (EffectLayer() >= 0) SetLayerRecursively(effect, EffectLayer());
    return effect;
}

void VVClickEffect::SetEffectTemplate(engine::Template effect) {
    effect_ = std::move(effect);
    // An empty template leaves the existing effects in place.
    if (effect_) DestroyAllExisting();
}

void VVClickEffect::SetIgnorePause(bool ignore) {
    // The exchange returns the old value, so setting the same value again clears nothing.
    if (std::exchange(ignorePause_, ignore) != ignore) DestroyAllExisting();
}

void VVClickEffect::DestroyAllExisting() {
    pool.Drain();
    for (const Ref<Object>& child : object().Children()) {
        // The effect camera is a child too and has to survive.
        if (!child->Get<engine::Camera>()) child->Destroy();
    }
}

void VVClickEffect::SetLayerRecursively(Object& root, int newLayer) {
    root.ForEach([&](Object& each) { each.renderLayer = newLayer; });
}

bool VVClickEffect::IsLayerSetRecursively(Object& root, int layer) {
    bool all = true;
    root.ForEach([&](Object& each) { all &= each.renderLayer == layer; });
    return all;
}

void VVClickEffect::SetCameraCulling(int effectLayer) {
    // Sets a single bit, so the camera draws that layer alone: layer 5 gives a mask of 32.
    effectCamera->cullingMask = 1U << effectLayer;
}

bool VVClickEffect::IsInited() const {
    const int layer = EffectLayer();
    // The sign is tested first because a shift by a negative count is undefined.
    return layer >= 0 && IsLayerSetRecursively(object(), layer) && effectCamera->cullingMask == 1U << layer;
}

bool VVClickEffect::IsConfigOK() const {
    if (!effect_) return false;
    // Builds the template on a local object, to see which components it adds without showing an
    // effect.
    Object sample("sample");
    effect_(sample);
    return sample.Get<ParticleSystem>() && sample.Get<VVClickEffectHide>();
}

void VVClickEffectHide::Update() {
    if (Get<ParticleSystem>()->IsStopped()) object().Destroy();
}

void VVUnpauseParticleSystem::Update() {
    // At other time scales the particles advance by themselves, and this step would come on top.
    if (engine::Time::Scale() == 0) Get<ParticleSystem>()->Simulate(engine::Time::UnscaledDelta());
}

}  // namespace dunelark
