/*
 * Spends a cupcake from the truck's stock on a waiting customer. OnUseCupcakeBtnClick checks the
 * stock, lets ChooseBar pick the patience bar, starts Deliver and stores the lower count. Deliver
 * times the throw, the filling of the bar and the actual refill, and keeps the button disabled
 * meanwhile. The stock is read once in Start, after which currentCupcakeNumber is the working copy
 * and is written back after each use.
 */
#include "map/ui_gameplay_cupcake_btn_handle.h"

#include <algorithm>

#include "core/audio_manage.h"
#include "core/game_test_setting.h"
#include "core/user_data_utils.h"
#include "customers/customer_object.h"
#include "customers/heart_time_lest.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kitchen/vocabulary.h"
#include "map/ui_cupcake_btn_handle.h"

namespace dunelark {

namespace tween = engine::tween;

namespace {

constexpr float kFullRefill = 100;

bool SomeoneLeavesUnserved() {
    return std::ranges::any_of(engine::Scenes::FindTagged("Customer"), [](const Ref<Object>& each) {
        return each->Get<CustomerObject>()->MoveTarget == Target::DONTSERVE;
    });
}

}  // namespace

void UIGameplayCupcakeBtnHandle::Start() {
    if (!canvas) canvas = engine::Scenes::Find("Canvas");
    currentCupcakeNumber = engine::Prefs::GetInt(keys::kCupcakeNumber);
    cupcakeNumberTxt->SetNumber(currentCupcakeNumber);
}

void UIGameplayCupcakeBtnHandle::OnUseCupcakeBtnClick() {
    AudioManage::PlayButtonClick();
    if (currentCupcakeNumber < 1 || currentCupcakeNumber > UICupcakeBtnHandle::maxCupcakeNumber) {
        return engine::Log::Debug("no cupcake to give: {}", currentCupcakeNumber);
    }
    const Ref<HeartTimeLest> bar = ChooseBar();
    // No cupcake is spent when there is no bar or when one is already on its way to the chosen
    // bar.
    if (!bar || bar->isCupcakeAnimationRunning) return;

    StartRoutine(Deliver(bar));
    bar->isSad = bar->isAngry = false;
    bar->StartRoutine(bar->CheckStateAnim(1));
    cupcakeNumberTxt->SetNumber(--currentCupcakeNumber);
    // Stored as soon as the throw begins, so leaving the level in mid-flight does not bring the
    // cupcake back.
    UserDataUtils::SetInt(keys::kCupcakeNumber, currentCupcakeNumber);
}

Ref<HeartTimeLest> UIGameplayCupcakeBtnHandle::ChooseBar() {
    const std::vector<Ref<Object>> bars = engine::Scenes::FindTagged(HeartTimeLest::kTag);
    if (bars.empty()) return {};
    if (bars.size() > 1 && SomeoneLeavesUnserved()) isThereAnyDontServeCustomer = true;
    // The lowest timeTemp wins; with equal values the first bar found is taken. min_element needs
    // the list not to be empty, which the return above ensures.
    return (*std::ranges::min_element(bars, {},
                                      [](const Ref<Object>& each) { return each->Get<HeartTimeLest>()->timeTemp; }))
        ->Get<HeartTimeLest>();
}

// The customer may be gone at any step; the button and the bar are released all the same.
engine::Routine UIGameplayCupcakeBtnHandle::Deliver(Ref<HeartTimeLest> bar) {
    useCupcakeBtn->interactable = false;
    // Half a second of delay when a customer was found leaving unserved beside other bars,
    // otherwise none.
    co_await engine::Seconds(isThereAnyDontServeCustomer ? 0.5f : 0);
    if (GameTestSetting::IDRestaurant >= kSeafoodRestaurant) isThereAnyDontServeCustomer = false;
    if (bar) Throw(*bar);
    // The flight takes 0.5 seconds, so the cupcake has landed before the bar starts to fill. The
    // fill then takes the 0.4 seconds of the next wait, and the real time is set only after that.
    co_await engine::Seconds(0.8f);
    if (bar) tween::Fill(bar->TimeBar, 1, 0.4f);
    co_await engine::Seconds(0.4f);
    useCupcakeBtn->interactable = true;
    // Tested after the button is enabled, so a vanished customer cannot leave it disabled.
    if (!bar) co_return;
    bar->isCupcakeAnimationRunning = false;
    bar->AddTimesBoost(kFullRefill);
    bar->ResetTime();
}

void UIGameplayCupcakeBtnHandle::Throw(HeartTimeLest& bar) {
    bar.isCupcakeAnimationRunning = true;
    Object& cupcake = engine::Instantiate(flyingCupcake, *canvas, "flying cupcake").Scaled(1.5f);
    // Placed before Toss is called, since Toss takes the current position as its start.
    cupcake.SetWorldPosition(useCupcakeBtn->object().WorldPosition() - 0.5f);
    tween::Scale(cupcake, 1, 0.8f);
    Toss(cupcake, bar.TimeBar->object().CanvasPosition(), 4, 0.5f)
        .OnComplete(cupcake, [&cupcake, target = Ref<HeartTimeLest>(bar)] {
            cupcake.Destroy();
            // The bar may have been destroyed or hidden during the flight, so both are checked
            // before its animation runs.
            if (target && target->IsActive()) target->runCupcakeAnimation();
        });
}

}  // namespace dunelark
