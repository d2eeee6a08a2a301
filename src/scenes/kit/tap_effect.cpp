/*
 * Builds a top layer that holds a camera of its own and the watcher for taps. The watcher gets its
 * camera and its template first, then the layer that ties them together.
 */
#include "scenes/kit/tap_effect.h"

#include "effects/click_effect.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/canvas.h"
#include "scenes/kit/kit.h"
#include "scenes/layers.h"

namespace dunelark {

namespace {

void BuildSparks(Object& effect) {
    effect.Add<engine::ParticleSystem>(engine::ParticleSettings{
        .sprites = {"fx/sparkle", "fx/star", "fx/dot"},
        .colors = {kit::kWhite, kit::kGold, kit::kCream},
        .burst = 7,
        .duration = 0.1f,
        .life = {0.25f, 0.45f},
        .speed = {110, 230},
        .size = {12, 22},
        .spin = {-240, 240},
        .drag = 4,
        .endScale = 0.3f,
    });
    effect.Add<VVClickEffectHide>();
    // Added switched off; other code has to enable it.
    effect.Add<VVUnpauseParticleSystem>().SetEnabled(false);
}

}  // namespace

void AddTapEffect(Object& sceneRoot) {
    Object& root = kit::Layer(sceneRoot, "tap effect", layers::kTop);
    auto& camera = root.AddChild("ClickEffectCamera").Add<engine::Camera>();
    auto& watcher = root.Add<VVClickEffect>();
    watcher.effectCamera = camera;
    watcher.SetEffectTemplate(BuildSparks);

    // The same number must go to both calls, since objects on one layer and a camera set to
    // another would not meet.
    const int layer = engine::Camera::RenderLayer(VVClickEffect::kClickEffectLayerName);
    watcher.SetLayerRecursively(layer);
    watcher.SetCameraCulling(layer);
}

}  // namespace dunelark
