/*
 * Handles a tap on a burger restaurant station: burnt food is cleared from a pan at once, and then
 * the chef's move is queued.
 */
#include "kitchen/product_object.h"

#include "core/audio_manage.h"
#include "core/game_test_setting.h"
#include "core/user_data_utils.h"
#include "effects/scale_chain.h"
#include "engine/scene/scenes.h"
#include "kitchen/clock_manage.h"
#include "kitchen/tap_queue.h"
#include "tutorial/tutorial_hc.h"

namespace dunelark {

void ProductObject::OnEnable() {
    IsLock = false;
    // Kept as the resting size, so that each squash starts from the same scale even if a tap comes
    // while the last one is still playing.
    _localScale = object().scale;
}

void ProductObject::StartMoveCharacter(int index) {
    CheckItemBurn();
    AudioManage::PlayFoodSound();
    OnPlayEffect();
    CheckClick->SetActive(true);
    TapQueue::Add(index, TypePos);
}

void ProductObject::CheckItemBurn() {
    // A station without a pan also leaves the burnt food hint alone.
    if (!_controPan) return;
    DiscardBurntFood();
    // The stored key makes the rest happen once: later taps stop here and don't unpause the game
    // again.
    if (engine::Prefs::HasKey(keys::kTutorialItemBurn) || !TutorialHC::Instance) return;
    UserDataUtils::SetString(keys::kTutorialItemBurn, "ok");
    TutorialHC::Instance->SetActive(false);
    GameTestSetting::UnPauseGame();
}

void ProductObject::OnPlayEffect() {
    SquashAndStretch(object(), _localScale);
}

void ProductObject::EffectMinusCoin() {
    AddPenaltyLabel(*engine::Scenes::Find("Canvas")).SetLocalPosition({-11, -176});
}

void ProductObject::InitFried() {
    if (!_clock->isComplete) _clock->SetActive(true);
}

void ProductObject::InitException(const engine::Template& marker) {
    engine::Instantiate(marker, object()).SetLocalPosition({0, 120});
}

void ProductObject::hideRound(std::string nameRound) {
    // The object is looked up after the delay, not before it, so one that has gone by then is
    // simply skipped.
    Invoke("hideRound", 0.6f, [nameRound] {
        if (const Ref<Object> round = engine::Scenes::Find(nameRound)) round->SetActive(false);
    });
}

}  // namespace dunelark
