/*
 * Attaches effects to objects that are built elsewhere: particle emitters, working sounds,
 * entrances, timeouts and two short-lived templates. There is no start call; the effects hang on
 * their object's OnEnable, or on particle systems and timers that live on it. AddUpgradeEffect
 * builds on AddHighlight and gets its entrance from there.
 */
#include "scenes/kitchen/flourishes.h"

#include "core/audio_manage.h"
#include "core/game_test_setting.h"
#include "effects/bonus_controller.h"
#include "effects/self_destroy.h"
#include "engine/audio/audio.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "scenes/kit/kit.h"
#include "scenes/layers.h"

namespace dunelark {
namespace {

// Runs on each enabling, so an object that is hidden and shown again pops in again, from 0.3 of
// its size up to 1. The end scale is fixed, so an object meant to rest at another scale would lose
// it.
class PopIn : public engine::Component {
    void OnEnable() override {
        object().Scaled(0.3f);
        engine::tween::Scale(this, 1, 0.25f).Eased(engine::Ease::OutBack);
    }
};

// A station's noise, which is held while its clock is.
class WorkingSound : public engine::AudioSource {
public:
    WorkingSound(const char* sound, bool loops, float volume) : AudioSource(AudioManage::kSoundGroup), volume_(volume) {
        clip = sound;
        loop = loops;
    }

private:
    void OnEnable() override {
        // The volume is set before playback starts, or a sound that begins during a pause could be
        // heard for a moment.
        Update();
        Play();
    }
    // Holding mutes the source instead of stopping it, so nothing has to be restarted and the
    // configured volume returns with a later update.
    void Update() override { SetVolume(GameTestSetting::isOnPause || GameTestSetting::isNeedTimer ? 0 : volume_); }

    float volume_;
};

Object& AddEmitter(Object& parent, std::string name, Vec2 at, engine::ParticleSettings settings) {
    Object& emitter = kit::Group(parent, std::move(name), at);
    settings.loop = true;
    emitter.Add<engine::ParticleSystem>(std::move(settings));
    return emitter;
}

}  // namespace

// clang-format off

Object& AddSteam(Object& parent, Vec2 at) {
    return AddEmitter(parent, "steam", at,
                      {.sprites = {"kitchen/steam"}, .rate = 2, .area = {30, 4}, .life = {1, 1.4f}, .speed = {26, 36},
                       .direction = {82, 98}, .size = {24, 32}, .endScale = 1.4f});
}

Object& AddBurnSmoke(Object& parent) {
    Object& smoke = AddEmitter(parent, "smoke", {0, 8},
                               {.sprites = {"kitchen/smoke"}, .rate = 7, .area = {34, 8}, .life = {1, 1.5f}, .speed = {40, 60},
                                .direction = {78, 102}, .size = {20, 30}, .spin = {-50, 50}, .endScale = 1.9f});
    // The flames are a child of the smoke, so hiding or showing the returned object governs both.
    AddEmitter(smoke, "flames", {0, 0},
               {.sprites = {"kitchen/flame"}, .rate = 9, .area = {40, 10}, .life = {0.3f, 0.5f}, .speed = {20, 45},
                .direction = {85, 95}, .size = {18, 28}, .endScale = 0.5f});
    return smoke;
}

Object& AddBubbles(Object& parent, Vec2 at, Vec2 area) {
    return AddEmitter(parent, "bubbles", at,
                      {.sprites = {"kitchen/bubble"}, .rate = 14, .area = area, .life = {0.4f, 0.7f}, .speed = {12, 30},
                       .direction = {80, 100}, .size = {6, 12}, .endScale = 1.4f});
}

// clang-format on

void AddSizzle(Object& clock) {
    clock.Add<WorkingSound>(sounds::kFryWork, true, 0.3f);
}

void AddPouring(Object& clock) {
    clock.Add<WorkingSound>(sounds::kDrinkStart, false, 0.5f);
}

Object& AddHighlight(Object& parent) {
    Object& highlight = kit::Group(parent, "highlight");
    PopInWhenShown(highlight);
    // A full turn at even speed ends where it began, so the repeat shows no jump.
    engine::tween::Rotate(kit::Picture(highlight, "kitchen/highlight"), -360, 6).Linear().Repeat();
    kit::Sparkles(highlight, {0, 10}, {120, 80}).object().Add<engine::Canvas>(layers::kEffects);
    return highlight;
}

// It lasts long enough to be seen after the goal banner has left.
Object& AddUpgradeEffect(Object& parent) {
    Object& effect = AddHighlight(parent).Hidden();
    effect.name = "upgraded";
    HideAfter(effect, 5);
    return effect;
}

void PopInWhenShown(Object& object) {
    object.Add<PopIn>();
}

void HideAfter(Object& object, float seconds) {
    SelfDestroy& timer = object.Add<SelfDestroy>();
    timer.time = seconds;
    timer.CheckDestroy = true;
}

void BuildSparkle(Object& root) {
    root.Add<engine::Canvas>(layers::kEffects);
    kit::StarBurst(root, {0, 0}).object().Scaled(0.6f);
    // The timer keeps CheckDestroy at its default here, whereas HideAfter sets it for objects that
    // are to be shown again.
    root.Add<SelfDestroy>().time = 1.5f;
}

void BuildPenaltyLabel(Object& root) {
    root.Add<engine::Canvas>(layers::kEffects);
    kit::Icon(root, "icons/coin", {26, 40}, 40);
    root.Add<BonusController>().textCoin =
        kit::Label(root, "", {-20, 40}, {60, 48}, kit::kLabel.Sized(36).Filled(kit::kRed));
}

}  // namespace dunelark
