/*
 * Runs the cupcake truck from a few stored values: the stock, the truck's level, the size of a
 * delivery and the time of the last one. Start decides once whether the truck is unlocked; from
 * then on Update works out the wait from the stored time and redraws only when the shown seconds
 * change. Collecting a delivery resets that time, and paying for one moves it back, so no separate
 * timer has to be kept right. Upgrades raise the level, from which checkUpgradeCupcake derives the
 * delivery size and the panel. Toss, at the end, also serves the throw inside a level.
 */
#include "map/ui_cupcake_btn_handle.h"

#include <algorithm>
#include <cmath>

#include "core/audio_manage.h"
#include "core/game_support_test_ui.h"
#include "core/game_test_constan.h"
#include "core/game_test_setting.h"
#include "core/user_data_utils.h"
#include "effects/popup.h"
#include "effects/scale_chain.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "map/countdown.h"
#include "map/top_bar_map.h"
#include "map/ui_map_handle.h"
#include "shop/shop_controller.h"

namespace dunelark {

namespace tween = engine::tween;
namespace Prefs = engine::Prefs;
using engine::DateTime;
using Game = GameTestSetting;
using Truck = UICupcakeBtnHandle;

namespace {

constexpr double constTimeToNextReceive = 2 * DateTime::kHour;

// Where the marker and the gain stand over the level bar, from level 1.
constexpr std::array<float, Truck::kTopLevel> kMarkerX{-73, -9, 50, 113, 165};
// The entry for level 5 is not seen, because DrawLevelPanel hides the gain there.
constexpr std::array<float, Truck::kTopLevel> kGainX{-59, 0, 68, 136, 136};

// The stored number is clamped to 1 to 5, so it can serve as an index into the tables of five
// without a further check.
int Level() {
    return std::clamp(Prefs::GetInt(keys::kCupcakeLevel), 1, Truck::kTopLevel);
}
int Stock() {
    return std::clamp(Prefs::GetInt(keys::kCupcakeNumber), 0, Truck::maxCupcakeNumber);
}
int DeliverySize() {
    return std::clamp(Prefs::GetInt(keys::kCupcakeReceiveNumber, Game::IndextCup1), 0, Truck::maxCupcakeNumber);
}

// Takes levels 1 to 5; at() throws for others.
int SizeAt(int level) {
    return std::array{Game::IndextCup1, Game::IndextCup2, Game::IndextCup3, Game::IndextCup4, Game::IndextCup5}.at(
        static_cast<std::size_t>(level - 1));
}

// Takes the level to be bought, 2 to 5, since level 1 has no price: level 2 reads entry 0 and
// level 5 entry 3. Callers must not ask at the top level.
int PriceToReach(int level) {
    return std::array{Game::PriceCup2, Game::PriceCup3, Game::PriceCup4, Game::PriceCup5}.at(
        static_cast<std::size_t>(level - 2));
}

// Readiness has no flag of its own. A last delivery dated two hours back makes WaitLeft return 0.
void MakeDeliveryReady() {
    UserDataUtils::SetDate(keys::kCupcakeReceiveTime, DateTime::Now() - constTimeToNextReceive);
}

// 0 when the delivery is ready. A clock that was set back by an hour or more does not lengthen the wait, but ends it.
double WaitLeft() {
    const std::optional<DateTime> since = Prefs::GetDate(keys::kCupcakeReceiveTime);
    if (!since || *since - DateTime::Now() >= DateTime::kHour) {
        MakeDeliveryReady();
        return 0;
    }
    // A clock set back by less than an hour does lengthen the wait: half an hour back just after a
    // delivery gives 2.5 hours.
    return std::max(constTimeToNextReceive - (DateTime::Now() - *since), 0.0);
}

// A second that has begun keeps the delivery waiting and counts towards the price.
int SecondsBegun(double wait) {
    return static_cast<int>(std::ceil(wait));
}

// The countdown shows only the seconds that are left whole, as a clock does.
int WholeSeconds(double wait) {
    return static_cast<int>(wait);
}

// Each half hour that is left counts in full.
int DeliveryNowPrice(int secondsLeft) {
    constexpr int kGemsPerHalfHour = 2;
    const double wait = std::min<double>(secondsLeft, constTimeToNextReceive);
    return kGemsPerHalfHour * static_cast<int>(std::ceil(wait / (DateTime::kHour / 2)));
}

// Sends a player who is short to the shop.
bool PayGems(int price) {
    const bool paid = GameTestConstan::Spend({.gems = price}, false);
    if (paid) {
        if (TopBarMap::Instance) TopBarMap::Instance->UpdateCoinsGemEffect();
    } else {
        UIMapHandle::Instance->OnShowShop(TAB_IAP::GEM);
    }
    return paid;
}

}  // namespace

void Truck::Awake() {
    if (!Instance) Instance = this;
}

void Truck::Start() {
    ScaleChain(navBtnAnimateImg, {{{1.1f, 0.9f}, 0.25f}, {{0.9f, 1.1f}, 0.25f}, {{1, 1}, 1}}).Repeat();
    // Read once, so a truck that is locked at this point stays locked for as long as this
    // component lives.
    unlocked_ = Prefs::GetInt(keys::kLevels) >= kUnlockLevel;
    imgLock->SetActive(!unlocked_);
    cupcakeNumBG->SetActive(unlocked_);
    cupcakeHouse->SetActive(unlocked_);
    if (unlocked_) Unlock();
}

void Truck::Unlock() {
    UserDataUtils::SetInt(keys::kOpenCupcake, 1);
    // On the first visit the stock starts empty and a delivery is waiting at once. Later visits
    // find the key and leave stock and time alone.
    if (!Prefs::HasKey(keys::kCupcakeNumber)) {
        UserDataUtils::SetInt(keys::kCupcakeNumber, 0);
        MakeDeliveryReady();
    }
    if (!Prefs::HasKey(keys::kCupcakeLevel)) UserDataUtils::SetInt(keys::kCupcakeLevel, 1);
    if (!Prefs::HasKey(keys::kCupcakeReceiveNumber))
        UserDataUtils::SetInt(keys::kCupcakeReceiveNumber, Game::IndextCup1);
    cupcakeDisplayTxt->SetNumber(Stock());
    upgradeBtn->SetActive(!Prefs::HasKey(keys::kCupcakeMaxLevelReached));
    GameTestConstan::onGemsChanged.Connect(*this, &Truck::checkUpgradeCupcake);
    Update();
}

void Truck::Update() {
    if (!unlocked_) return;
    const double wait = WaitLeft();
    // Both numbers are compared because they change at different moments. From 0.4 seconds left to
    // none, the whole seconds stay 0 while the seconds begun drop from 1 to 0, and that is the
    // step that makes the delivery ready. The starting pair of -1 forces the first drawing.
    const std::pair shown{SecondsBegun(wait), WholeSeconds(wait)};
    if (std::exchange(shownWait_, shown) != shown) ShowWait(wait);
}

void Truck::ShowWait(double wait) {
    const int secondsLeft = SecondsBegun(wait);
    const bool ready = secondsLeft == 0;
    cupcakeNotifyBtn->SetActive(ready);
    deliveryNowBtn->SetActive(!ready);
    notifyCupcakeNumberTxt->SetText(fmt::format("x{}", DeliverySize()));
    IndextCupcakeText->SetNumber(DeliverySize());
    buyDeliveryTxt->SetNumber(DeliveryNowPrice(secondsLeft));
    deliveryCountdownTxt->SetText(HoursMinutesAndSeconds(WholeSeconds(wait)));
    deliveryContentTxt->SetText(deliveryCountdownTxt->GetText());
    if (!ready) return;
    deliveryContentTxt->SetTerm("truck.get-now");
    cupcakeUpgradePanel->SetActive(false);  // the truck is enlarged only between deliveries
}

void Truck::SetDeliveryDialogContentTxtValues() {
    // 5400 seconds give 90 minutes, shown as 1 hour and 30 minutes; seconds are dropped.
    const int minutes = WholeSeconds(WaitLeft()) / 60;
    deliveryContentTxt->SetTerm("truck.hours-minutes", {std::to_string(minutes / 60), std::to_string(minutes % 60)});
}

void Truck::onReceiveCupcakeBtnClick() {
    AudioManage::AudioClick(sounds::kReward);
    if (WaitLeft() > 0) return;
    // Three cases follow: no room opens the full panel, enough room takes the delivery at once,
    // and too little room first warns how many will fit. If the truck held 20 and had 18, a
    // delivery of 5 would warn with 2.
    const int room = maxCupcakeNumber - Stock();
    if (room == 0) return showPopupFull(true);
    if (room >= DeliverySize()) return Receive();
    nearFullProgressTxt->SetText(fmt::format("{}/{}", Stock(), maxCupcakeNumber));
    nearFullProgressBar->fillAmount = static_cast<float>(Stock()) / maxCupcakeNumber;
    nearFullContentTxt->SetTerm("cupcake6", {std::to_string(room)});
    nearFullWarningPanel->SetActive(true);
}

void Truck::onNearFullClaimButtonClick() {
    AudioManage::PlayButtonClick();
    Receive();
    nearFullWarningPanel->SetActive(false);
    StartRoutine(FlyCupcakes(DeliverySize()));
}

void Truck::showPopupFull(bool full) {
    if (full) fullCupcakeWarningPanel->SetActive(true);
}

// What does not fit is lost.
void Truck::Receive() {
    AudioManage::PlayCollectCream();
    StartRoutine(FlyCupcakes(DeliverySize()));
    const int stock = std::min(Stock() + DeliverySize(), maxCupcakeNumber);
    // The count runs from the old stock to the new one, so it has to start before the new stock is
    // stored.
    GameSupportTestUI::OnPlayCountEffect(Stock(), stock, 2, cupcakeDisplayTxt);
    UserDataUtils::SetInt(keys::kCupcakeNumber, stock);
    UserDataUtils::SetDate(keys::kCupcakeReceiveTime, DateTime::Now());
    // Shows the new wait now instead of at the next frame.
    Update();
}

engine::Routine Truck::FlyCupcakes(int count) {
    for (int i = 0; i < count; ++i) {
        Object& cupcake = engine::Instantiate(flyingCupcake, *canvas, "flying cupcake");
        cupcake.SetCanvasPosition(cupcakeNotifyBtn->CanvasPosition());
        // A flight lasts a second and a new one starts every half second, so the cupcakes overlap
        // in the air. Each one swells the navigation button when it lands, and the chain ends at
        // scale 1.
        Toss(cupcake, cupcakeDisplayImg->CanvasPosition(), 1.3f, 1)
            .OnComplete(this, [this, landed = Ref<Object>(cupcake)] {
                landed->Destroy();
                const ScaleStep big{Vec2{1.2f}, 0.15f}, bigger{Vec2{1.3f}, 0.15f};
                ScaleChain(cupcakeNavBtn, {big, bigger, big, bigger, {Vec2{1}, 0.1f}});
            });
        co_await engine::Seconds(0.5f);
    }
}

void Truck::OnDeliveryNowBtnClick() {
    AudioManage::PlayButtonClick();
    cupcakeDeliveryPanel->SetActive(true);
}

void Truck::OnBuyDeliveryBtnClick() {
    AudioManage::PlayButtonClick();
    // The price is worked out again from the wait at this moment, not taken from the label. Paying
    // only makes the delivery ready; the player still collects it with the usual button.
    if (!PayGems(DeliveryNowPrice(SecondsBegun(WaitLeft())))) return;
    MakeDeliveryReady();
    cupcakeDeliveryPanel->SetActive(false);
}

void Truck::OnUpgradeBtnClick() {
    AudioManage::PlayButtonClick();
    cupcakeUpgradePanel->SetActive(true);
    checkUpgradeCupcake();
    GameSupportTestUI::OnLogEvent(fmt::format("Upgrade Cupcake_lvl_{}", Game::Num_Levels));
}

void Truck::OnUpgradeAcceptBtnClick() {
    AudioManage::PlayButtonClick();
    // checkUpgradeCupcake sets this key on reaching level 5. Testing it first keeps PriceToReach
    // from being asked for a level 6.
    if (Prefs::HasKey(keys::kCupcakeMaxLevelReached)) {
        upgradeBtn->SetActive(false);
        cupcakeUpgradePanel->SetActive(false);
    } else if (PayGems(PriceToReach(Level() + 1))) {
        UserDataUtils::SetInt(keys::kCupcakeLevel, Level() + 1);
        checkUpgradeCupcake();
    }
}

// Also runs on each change of gems that is signalled, so it derives everything from the stored
// level and can be repeated without effect on it.
void Truck::checkUpgradeCupcake() {
    const int level = Level();
    UserDataUtils::SetInt(keys::kCupcakeReceiveNumber, SizeAt(level));
    DrawLevelPanel(level);
    if (level < kTopLevel) return upgradeAcceptTxt->SetNumber(PriceToReach(level + 1));
    UserDataUtils::SetInt(keys::kCupcakeMaxLevelReached, 1);
    upgradeBtn->SetActive(false);
    upgradeAcceptTxt->SetTerm("truck.top-level");
}

void Truck::DrawLevelPanel(int level) {
    upgradeCurrentReceiveNumberTxt->SetNumber(SizeAt(level));
    // Level 3 fills 3/5 of the bar, with the marker at 50 and the gain at 68.
    upgradeLevelProgressBar->fillAmount = static_cast<float>(level) / kTopLevel;
    upgradeCreamIconImg->position.x = kMarkerX.at(static_cast<std::size_t>(level - 1));
    upgradeIncreaseNumberTxt->object().position.x = kGainX.at(static_cast<std::size_t>(level - 1));
    upgradeIncreaseNumberTxt->SetActive(level < kTopLevel);
    // The top level has no next size to compare with, so SizeAt is not asked for one.
    const int gain = level < kTopLevel ? SizeAt(level + 1) - SizeAt(level) : 0;
    gain > 0 ? upgradeIncreaseNumberTxt->SetText(fmt::format("+ {}", gain))
             : upgradeIncreaseNumberTxt->SetTerm("truck.top-level");
}

void UICupcakePopupEffectHandle::OnEnable() {
    Get<Popup>()->Open();
}

void UICupcakePopupEffectHandle::Close() {
    AudioManage::PlayButtonClick();
    Get<Popup>()->Close();
}

// The start is read when the toss is made, so the object must be placed beforehand. The term 4t(1
// - t) is 0 at both ends, 0.75 at a quarter of the way and 1 halfway, which makes height the peak
// of the arc.
engine::Tween Toss(Object& thrown, Vec2 to, float height, float seconds) {
    const auto place = [&thrown, from = thrown.CanvasPosition(), to, height](float t) {
        thrown.SetCanvasPosition(engine::Lerp(from, to, t) +
                                 Vec2{0, 4 * t * (1 - t) * height * engine::kCanvasUnitsPerWorldUnit});
    };
    return tween::Value(thrown, 0, 1, seconds, place).Linear();
}

}  // namespace dunelark
