/*
 * Credits a customer's payment once its bubble is tapped or, for a tip at the bar, once its time
 * runs out. Both ways meet in DestroyCoins, which adds the coins, counts the customer out and
 * starts the show of flying coins. They differ in the ending: a tap lets the bounce finish before
 * the customer is released, while the timer releases the customer and hides the bubble at once.
 */
#include "customers/click_coin.h"

#include "core/audio_manage.h"
#include "core/counts.h"
#include "core/game_test_data.h"
#include "core/game_test_setting.h"
#include "customers/coin_emitter.h"
#include "customers/customer_object.h"
#include "effects/bonus_controller.h"
#include "effects/scale_chain.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level/level_controller.h"
#include "level/top_bar.h"
#include "tutorial/tutorial_hc.h"

namespace dunelark {
namespace {

constexpr float kTipWaitSeconds = 2;
constexpr int kFlyingCoins = 5;
constexpr float kFlightSeconds = 1.2f;
constexpr int kDoublingBonus = 100;

}  // namespace

void ClickCoin::OnEnable() {
    FindGoalIcon();
    // The amounts are cleared on every activation, so they have to be set after the bubble is
    // switched on.
    NumCoins = NumCoinsTIP = 0;
    // Payments, and tips during a tutorial, are neither counted as waiting nor collected by the
    // timer.
    if (_typeCoins != TypeCoins::TIPS || TutorialHC::Instance) return;
    ++LevelController::Current()->CountCoinsTip;
    if (_ObjCus->IsAtBar()) Invoke("DestroyCoins", kTipWaitSeconds, [this] { DestroyCoins(); });
}

void ClickCoin::FindGoalIcon() {
    if (TopBar::instance) _topbar = TopBar::instance->iconCoins->object();
}

int ClickCoin::Tip() const {
    // The combo value is cut to a whole number before the comparison. At 100 a tip of 15 counts as
    // 30, and at any other value it stays 15.
    return int(GameTestData::OnGetDeltaTipCombo()) == kDoublingBonus ? 2 * NumCoinsTIP : NumCoinsTIP;
}

void ClickCoin::ClickBubbleCoins() {
    // This must be set before DestroyCoins, which reads it to leave the bubble active for the
    // bounce.
    isClick = true;
    FindGoalIcon();
    OnPlayEffect();
    DestroyCoins();
}

void ClickCoin::OnPlayEffect() {
    Bounce(this, {{0.8f, 0.65f}, {0.7f, 0.9f}, {0.8f, 0.65f}, {0.7f, 0.7f}}).OnComplete(this, [this] {
        if (_ObjCus) _ObjCus->LestDoneServe();
    });
}

void ClickCoin::DestroyCoins() {
    // Stops the pending timer, which would otherwise credit a tapped tip a second time.
    CancelInvoke();
    AudioManage::PlayGetCoins();
    // The bill is widened before the tip is added, so the sum cannot overflow an int. A bill of 40
    // with a doubled tip of 15 adds 70.
    GameTestSetting::Current_Coins = AddToMeasure(GameTestSetting::Current_Coins, std::int64_t{NumCoins} + Tip());
    if (_ObjCus) {
        // CountOut lowers the count once per customer, however often it is called. Without a
        // customer the count is lowered directly.
        _ObjCus->CountOut();
    } else {
        --GameTestSetting::CountPointNull;
    }
    if (_typeCoins == TypeCoins::TIPS) CollectTip();
    if (LevelRules::Current().measure == LEVEL_TYPE::COIN) StartFlight();
    if (TopBar::instance) TopBar::instance->updateProgressCoin();
    // After a tap, the end of the bounce calls LestDoneServe instead.
    if (isClick) return;
    if (_ObjCus) _ObjCus->LestDoneServe();
    SetActive(false);
}

void ClickCoin::CollectTip() {
    int& waiting = LevelController::Current()->CountCoinsTip;
    if (waiting > 0) --waiting;
    if (TutorialHC::Instance) {
        TutorialHC::Instance->SetActive(false);
        TutorialHC::Instance = nullptr;
    } else if (GameTestSetting::CheckTypeLevel()) {
        ShowLabel();
    }
}

void ClickCoin::ShowLabel() {
    Object& label = engine::Instantiate(CoinsNum, *engine::Scenes::Find("Canvas"), "tip").Scaled(1);
    label.Get<BonusController>()->textCoin->SetText("+" + std::to_string(NumCoins + Tip()));

    // An id of 0 wraps round to a huge index, fails the check below and leaves the label where it
    // was made.
    const auto place = std::size_t(id - 1);
    if (place < tipLabelPlaces.size()) label.SetLocalPosition(tipLabelPlaces[place]);
}

void ClickCoin::StartFlight() {
    const Ref<CoinEmitter> emitter = CoinEmitter::OfPlace(id);
    if (!emitter) return;
    if (id > CoinEmitter::kBarPlaces) {
        emitter->OnClickEffect(object().WorldPosition());
        return;
    }
    // Three slots share a place, so its emitter comes to whoever pays.
    emitter->from = emitter->object().ToCanvas().Inverse() * object().CanvasPosition();
    const std::string path = "CoinLine" + std::to_string(id);
    // The routine runs on the emitter because DestroyCoins may switch this bubble off right
    // afterwards.
    emitter->StartRoutine(emitter->PopItems(kFlyingCoins, _topbar, path, kFlightSeconds));
}

}  // namespace dunelark
