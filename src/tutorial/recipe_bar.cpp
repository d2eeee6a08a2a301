/*
 * Slides a recipe bar in and out and fills it with pictures, either on a tap of its button or
 * while a dish is held. A hold of half a second makes UIHoldHandle call the shared
 * UIInstructionHandle instance, and the release then sends the bar back and ends the first-hold
 * hint. Both directions go through Slide, which keeps a single tween handle; isLock keeps
 * OnMoveOut from disturbing a slide that the button started.
 */
#include "tutorial/recipe_bar.h"

#include <array>

#include <fmt/format.h>

#include "core/audio_manage.h"
#include "core/game_test_setting.h"
#include "core/keys.h"
#include "core/user_data_utils.h"
#include "engine/prefs/prefs.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "tutorial/tutorial_hc.h"

namespace dunelark {
namespace {

constexpr float kSlideSeconds = 0.5f, kStayOutSeconds = 2, kHoldSeconds = 0.5f;

// A one-off hint that came up during the hold stays: the first burn's would leave the level paused.
void RememberFirstHold() {
    if (engine::Prefs::HasKey(keys::kInstructionDishTutorial)) return;
    UserDataUtils::SetInt(keys::kInstructionDishTutorial, 1);
    if (TutorialHC::InLesson()) TutorialHC::Instance->CloseStep();
    GameTestSetting::isTutorial = false;
}

}  // namespace

void UIInstructionHandle::Awake() {
    // The first bar to awake stays the shared one.
    if (!Instance) Instance = this;
}

void UIInstructionHandle::Start() {
    btnBar->SetEnabled(false);
    btnBar->onClick.Connect(*this, &UIInstructionHandle::OnClickInstructionButton);
    imgBar->object().position = startBarPosX;
    imgItem->sprite = spriteQuestion;
}

void UIInstructionHandle::OnMoveOut() {
    if (!isLock) Slide(endBarPosX, engine::Ease::OutQuad);
}

void UIInstructionHandle::OnMoveIn() {
    Slide(startBarPosX, engine::Ease::OutBack);
}

void UIInstructionHandle::OnClickInstructionButton() {
    if (isLock) return;
    AudioManage::PlayButtonClick();
    isLock = true;
    // A bar at x = -24 is sent back, one at -285 is brought out. Slide is called directly because
    // OnMoveOut would refuse now that isLock is set.
    if (imgBar->object().position.x >= endBarPosX.x) return OnMoveIn();
    Slide(endBarPosX, engine::Ease::OutQuad, /*comesBack=*/true);
}

void UIInstructionHandle::Slide(Vec2 to, engine::Ease ease, bool comesBack) {
    // slide_ holds the running move or the waiting return, so a new slide cancels either.
    slide_.Kill();
    slide_ = engine::tween::Move(imgBar, to, kSlideSeconds).Eased(ease).OnComplete(this, [this, comesBack] {
        btnBar->SetEnabled(true);
        isLock = false;
        if (comesBack) slide_ = engine::tween::DelayedCall(this, kStayOutSeconds, [this] { OnDelayCall(); });
    });
}

void UIInstructionHandle::OnSetDataBurger(int idFood) {
    if (idFood == UIHoldHandle::kHotdogRecipe) {
        // If Sausage_Up gives 2, the dish's own picture is Burger/Up2/hd2.
        const auto picture = [](std::string_view name) {
            return engine::Sprite(fmt::format("Burger/Up{}/{}", GameTestSetting::Sausage_Up.Get(), name));
        };
        OnSetInstruction(picture("hd2"), std::array{picture("hd_bun"), picture("sausage_disk")});
    }
    OnMoveOut();
}

void UIInstructionHandle::OnSetInstruction(engine::Sprite spriteItem,
                                           std::span<const engine::Sprite> spriteIngredients) {
    imgItem->sprite = std::move(spriteItem);
    for (std::size_t slot = 0; slot < imgIngredient.size(); ++slot) {
        imgIngredient[slot]->SetActive(slot < spriteIngredients.size());
        if (slot < spriteIngredients.size()) imgIngredient[slot]->sprite = spriteIngredients[slot];
    }
    for (std::size_t sign = 0; sign < imgPlus.size(); ++sign) {
        // With two ingredients only plus 0 shows, as 0 + 1 < 2. Written this way, an empty list
        // hides all the signs, where size() - 1 would wrap round.
        imgPlus[sign]->SetActive(sign + 1 < spriteIngredients.size());
    }
}

void UIHoldHandle::OnPointerDown(const engine::PointerEvent&) {
    isHold = true;
    isCompleteEvent = false;
    timeHold = timeDelta;
}

void UIHoldHandle::Update() {
    if (!isCompleteEvent && isHold && HeldLongEnough()) ShowRecipe();
    timeDelta = engine::Time::Now();
}

void UIHoldHandle::OnPointerUp(const engine::PointerEvent&) {
    // Set by ShowRecipe during the hold, so here it means that the bar has been sent out.
    if (isCompleteEvent) {
        UIInstructionHandle::Instance->OnMoveIn();
        return RememberFirstHold();
    }
    if (HeldLongEnough()) ShowRecipe();
    isCompleteEvent = true;
}

bool UIHoldHandle::HeldLongEnough() const {
    // With a press stamped 10.0, this is true from 10.5.
    return timeDelta - timeHold >= kHoldSeconds;
}

void UIHoldHandle::ShowRecipe() {
    isHold = false;
    isCompleteEvent = true;
    UIInstructionHandle::Instance->OnSetDataBurger(kHotdogRecipe);
}

}  // namespace dunelark
