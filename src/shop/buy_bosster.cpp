/*
 * Sells boosters for gems and explains them in a bubble. ClickBuyBoost pays at once, while
 * BuyBossterItem goes through WarningManage, whose yes either buys or leads to the gem tab. Both
 * ways add to the shared stock in kShopBoosters and then refresh the views that show it or the
 * wallet. A kind indexes the cards, kShopBoosters and kBubbleFlights alike, so the three must keep
 * the same order.
 */
#include "shop/buy_bosster.h"

#include "core/audio_manage.h"
#include "core/game_support_test_ui.h"
#include "core/game_test_constan.h"
#include "effects/popup.h"
#include "engine/prefs/prefs.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level/boost_gameplay.h"
#include "level/ui_game_play_handle.h"
#include "map/top_bar_map.h"
#include "map/ui_map_handle.h"
#include "shop/boost_shop_controller.h"
#include "shop/shop_boosters.h"
#include "shop/shop_controller.h"

namespace dunelark {
namespace {

namespace Prefs = engine::Prefs;
namespace tween = engine::tween;

constexpr int kConfirmedKinds = 3, kConfirmedPrice = 5;
constexpr Color kLockedTint{0.62f, 0.56f, 0.5f, 0.55f};

struct Flight {
    Vec2 from, to;
};
// Indexed by kind. The bubble of kind 0 starts at (-200, -35) and ends at (-158, 35), growing on
// the way.
constexpr std::array<Flight, BuyBosster::kCards> kBubbleFlights{{
    {{-200, -35}, {-158, 35}},
    {{25, -35}, {68, 35}},
    {{248, -35}, {292, 35}},
    {{25, 230}, {66, 296}},
    {{248, 230}, {292, 296}},
    {{-427, -35}, {-383, 35}},
    {{-427, 230}, {-380, 296}},
    {{-200, 230}, {-158, 296}},
}};

bool HasCard(int kind) {
    return kind >= 0 && kind < BuyBosster::kCards;
}

// A booster without an unlockKey is open from the start. Otherwise the key's presence is enough,
// or a saved level past the lesson: with a lessonLevel of 6, level 6 is still locked and 7 is
// open. A lessonLevel of 0 leaves the key as the only way.
bool IsOnSale(const ShopBooster& booster) {
    if (!booster.unlockKey || Prefs::HasKey(booster.unlockKey)) return true;
    return booster.lessonLevel > 0 && Prefs::GetInt(keys::kLevels, 1) > booster.lessonLevel;
}

void ShowStock(const BuyBosster::Card& card, int stock) {
    card.txtNumBosst->SetTerm("shop.stock", {std::to_string(stock)});
}

void ShowNewBalances() {
    if (TopBarMap::Instance) TopBarMap::Instance->UpdateCoinsGemEffect();
    if (ShopController::Instance) ShopController::Instance->UpdateCoinGemShop(true);
    if (BoostShopController::Instance) BoostShopController::Instance->UpdateCoinGemShop(true);
    if (BoostGameplay::Instance) BoostGameplay::Instance->ResetNumBoost();
}

// Inside a level the tab needs a network, and the no-internet notice takes its place without one.
// On the map the request is passed on with no check here. The event is logged in either case.
void OpenGemTab() {
    if (const Ref<UIGamePlayHandle> level = UIGamePlayHandle::Instance) {
        GameSupportTestUI::OnTestGetNetworkStatus() ? level->OnShowShop(TAB_IAP::GEM) : level->OnInitNoInternet();
    } else if (UIMapHandle::Instance) {
        UIMapHandle::Instance->OnShowShop(TAB_IAP::GEM);
    }
    GameTestSetting::OnLogEvent("Buy_Boost_ShowShop");
}

}  // namespace

void BuyBosster::OnEnable() {
    Instance = this;
    for (int kind = 0; kind < kCards; ++kind) FillCard(kind);
}

void BuyBosster::OnDisable() {
    // Another list may have been enabled before this one is disabled, and its entry must then
    // stay.
    if (Instance.Get() == this) Instance = {};
}

void BuyBosster::FillCard(int kind) {
    const ShopBooster& booster = kShopBoosters[kind];
    const Card& card = cards[kind];
    const bool open = IsOnSale(booster);
    card.icon->color = open ? Color{} : kLockedTint;
    card.lockMark->SetActive(!open);
    card.openLook->SetActive(open);
    card.stockBadge->SetActive(open);
    card.priceButton->SetActive(open);
    card.priceButton->interactable = open;
    card.txtPrice->SetNumber(booster.priceOfThree);
    ShowStock(card, std::max(booster.stock.Get(), 0));

    // This level is only for the label; whether the card is open was settled by IsOnSale.
    const int level = booster.unlockLevel ? *booster.unlockLevel : booster.lessonLevel;
    card.txtLvUnlock->SetActive(!open);
    card.txtLvUnlock->SetWords(
        [level] { return fmt::format("{} {}", engine::Localization::Translate("Unlockatlevel"), level); });
}

void BuyBosster::OnUpdateNumboost() {
    for (int kind = 0; kind < kCards; ++kind) ShowStock(cards[kind], kShopBoosters[kind].stock);
}

void BuyBosster::ClickBuyBoost(int kind) {
    if (!HasCard(kind)) return;
    AudioManage::PlayButtonClick();
    const ShopBooster& booster = kShopBoosters[kind];
    // Read before Spend, so it holds the balance from before the price came off.
    GameTestSetting::Current_Gems_Temp = GameTestConstan::GetGem();
    if (!GameTestConstan::Spend({.gems = booster.priceOfThree}, false)) return OnCheckBuyGem();

    // Reached only when the payment went through. The stock must grow before the views are
    // refreshed, or they would show the old count: 2 becomes 5.
    booster.stock += kBoostersPerPurchase;
    OnUpdateNumboost();
    ShowNewBalances();
    cards[kind].icon->object().Scaled(1.35f);
    tween::Scale(cards[kind].icon, 1, 0.4f).Eased(engine::Ease::OutBack).Unscaled();
}

void BuyBosster::BuyBossterItem(int kind) {
    if (!HasCard(kind)) return;
    AudioManage::PlayButtonClick();
    if (!GameTestConstan::CanPay({.gems = kShopBoosters[kind].priceOfThree})) return PopupMoney->AskForGems();
    // Kinds 0 to 2 get the question; for 3 to 7 a click with enough gems ends here.
    if (kind < kConfirmedKinds) PopupMoney->AskToBuy(kind);
}

void BuyBosster::OnCheckBuyGem() {
    // Asks only where OpenGemTab would have a level or a map to open the shop from.
    if (UIMapHandle::Instance || UIGamePlayHandle::Instance) PopupMoney->AskForGems();
}

void BuyBosster::ShowInforBoost(int kind) {
    if (!HasCard(kind)) return;
    AudioManage::PlayButtonClick();
    PopupInfor->SetActive(true);
    PopupInfor->ShowInforBoost(kind);
}

void BuyBosster::CloseInfor() {
    AudioManage::PlayButtonClick();
    PopupInfor->SetActive(false);
}

void UIPopupInfo::ShowInforBoost(int kind) {
    if (!HasCard(kind)) return;
    const ShopBooster& booster = kShopBoosters[kind];
    icon->sprite = booster.icon;
    txtName->SetTerm(booster.nameTerm);
    txtContent->SetTerm(booster.descriptionTerm);

    bubble->At(kBubbleFlights[kind].from).Scaled(0);
    // Another booster may be picked while the bubble is still moving. Ending the old motion keeps
    // two tweens from pulling it to different cards. The new one waits 0.1 seconds, then moves and
    // grows together for 0.3.
    motion_.Kill();
    motion_ = tween::Sequence(bubble)
                  .ThenWait(0.1f)
                  .Then(tween::Move(bubble, kBubbleFlights[kind].to, 0.3f))
                  .With(tween::Scale(bubble, 1, 0.3f))
                  .Unscaled();
}

// One number holds the question: 0 is the shortage of gems, and a purchase is kind + 1, so that
// kind 0 is told apart from it. btnYesClick takes the 1 off again.
void WarningManage::Ask(int mode) {
    mode_ = mode;
    txtTitle->SetTerm(mode == kNotEnoughGems ? "Info" : "Warning");
    txtContent->SetTerm(mode == kNotEnoughGems ? "shop.short-of-gems" : "shop.sure");
    SetActive(true);
    Get<Popup>()->Open();
}

void WarningManage::btnYesClick() {
    AudioManage::PlayButtonClick();
    // The balance is checked again at the answer. When it falls short, the window stays and turns
    // into the question about gems.
    if (mode_ != kNotEnoughGems && !GameTestConstan::CanPay({.gems = kConfirmedPrice})) return AskForGems();
    Get<Popup>()->Close();
    mode_ == kNotEnoughGems ? OpenGemTab() : Buy(mode_ - 1);
}

// Relies on btnYesClick having just checked that the price can be paid.
void WarningManage::Buy(int kind) {
    const BoosterStock& stock = kShopBoosters[kind].stock;
    GameTestConstan::Spend({.gems = kConfirmedPrice});
    stock += BuyBosster::kBoostersPerPurchase;
    // Only this card gets the confirmed wording; the next FillCard or OnUpdateNumboost puts the
    // plain stock back.
    list->cards[kind].txtNumBosst->SetTerm("shop.stock-confirmed", {std::to_string(stock)});
    if (ShopController::Instance) ShopController::Instance->ShowWallet();
    if (BoostShopController::Instance) BoostShopController::Instance->ShowWallet();
}

void WarningManage::btnNoClick() {
    AudioManage::PlayButtonClick();
    Get<Popup>()->Close();
}

}  // namespace dunelark
