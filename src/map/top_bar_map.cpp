/*
 * Shows the wallet along the top of the map and leads to the shop, the settings and other popups.
 * After a level the bar opens with the balances from before it, and Start then counts them up to
 * the present ones; otherwise it shows the saved balances straight away. Changes to the wallet
 * arrive as signals connected in Awake, which either redraw the labels at once or count towards
 * the new balance. Both ways read the balance afresh and first stop any count still running.
 */
#include "map/top_bar_map.h"

#include <algorithm>

#include "core/audio_manage.h"
#include "core/boot.h"
#include "core/game_support_test_ui.h"
#include "core/game_test_constan.h"
#include "core/game_test_setting.h"
#include "core/user_data_utils.h"
#include "engine/audio/audio.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "map/ui_map_handle.h"
#include "services/setting_controler.h"
#include "shop/shop_controller.h"

namespace dunelark {

namespace Prefs = engine::Prefs;
using Game = GameTestSetting;

namespace {

constexpr int kStartingCoins = 50;
constexpr float kCountSeconds = 0.5f;
constexpr float kShownY = 360, kHiddenY = 570;

// Why the shop is opened decides what is noted about it.
struct ShopVisit {
    TAB_IAP tab;
    bool logged = false, fromTopBar = false;
};

void VisitShop(ShopVisit visit) {
    AudioManage::PlayButtonClick();
    // With a shop already there, a tap makes its sound and does nothing more.
    if (ShopController::Instance) return;
    if (visit.fromTopBar) Game::clickBuyShop = true;
    UIMapHandle::Instance->OnShowShop(visit.tab);
    if (visit.logged) Game::OnLogEvent("Click_ShowShop");
}

void ShowBalance(engine::Text& label, int balance) {
    label.SetNumber(std::max(balance, 0));
}

engine::Tween CountTo(const Ref<engine::Text>& label, int balance) {
    // The count starts from the number on the label, which must therefore be a plain integer:
    // std::stoi throws on text without one and would read "1,200" as 1.
    return GameSupportTestUI::OnPlayCountEffect(std::stoi(label->GetText()), std::max(balance, 0), kCountSeconds,
                                                label);
}

// After a level the bar starts from what it showed before, so that the takings can be counted up.
int OpeningBalance(const char* key, int starting, int& remembered, int beforeLevel) {
    // A first run saves the starting amount, 50 coins or 0 gems, and goes on to read it back. With
    // the key present and isPlayGame false, the balance from before the level is returned and
    // remembered stays as it was. In the remaining case the saved balance is both shown and
    // remembered.
    if (!Prefs::HasKey(key)) {
        UserDataUtils::SetInt(key, starting);
    } else if (!Game::isPlayGame) {
        return beforeLevel;
    }
    return remembered = Prefs::GetInt(key);
}

}  // namespace

void TopBarMap::Awake() {
    engine::AudioMixer::SetListenerVolume(1);
    moreBtn->SetActive(Game::showRecommend);

    GameTestConstan::onRedrawWallet.Connect(*this, &TopBarMap::updateCoinGem);
    GameTestConstan::onRemoveNoAds.Connect(*this, &TopBarMap::RemoveNoAdsBtn);
    // The amounts sent with the signal are ignored, as the count runs to the wallet's own balance.
    Game::onCoinGemEffect.Connect(this, [this](int, int) { UpdateCoinsGemEffect(); });
    AudioManage::onResumed.Connect(*this, &TopBarMap::updateHeart);

    // Has to be noted before PlaceTruckButton first moves the button, or the scene's place would
    // be lost.
    truckPlace_ = btnCupCakeNav->position;
    object().Add<engine::ScreenLayout>([this] { PlaceTruckButton(); });
}

void TopBarMap::OnEnable() {
    Instance = this;
    Game::clickBuyShop = false;
    ShowOpeningWallet();
    btnAddHeart->SetActive(GameTestConstan::GetHeart() < GameTestConstan::maxHeart);
    updateHeart();
}

void TopBarMap::Start() {
    // Tests the same flag as OpeningBalance, so it counts only where the labels may lag behind the
    // wallet.
    if (!Game::isPlayGame) StartRoutine(CountUpSoon());
}

void TopBarMap::OnDisable() {
    // Others test this pointer before they use the bar, as the prize wheel does when it pays
    // infinite hearts.
    Instance = {};
}

// A tablet's shape puts it at a place that follows the screen's width in pixels, so that on a very fine screen it has
// to be kept in view. Every other shape leaves it where the scene built it. A resize places it again, for the new
// shape.
void TopBarMap::PlaceTruckButton() {
    constexpr float kLeftmost = -480;
    const Vec2 screen = engine::Screen::Size();
    if (!BootSetup::IsTabletShape(screen)) {
        btnCupCakeNav->position = truckPlace_;
        return;
    }
    // A width of 1024 gives 134 + 50 - 512 = -328. A width of 2048 would give 268 + 50 - 1024 =
    // -706, which is held at -480.
    btnCupCakeNav->SetLocalPosition({std::max(screen.x * 2 * 67 / 1024 + 50 - screen.x / 2, kLeftmost), -160});
}

// The wallet

void TopBarMap::ShowOpeningWallet() {
    ShowBalance(*txtCoins, OpeningBalance(keys::kCoins, kStartingCoins, Game::PlayerCoins, Game::Current_Coins_Temp));
    ShowBalance(*txtGems, OpeningBalance(keys::kGems, 0, Game::PlayerGems, Game::Current_Gems_Temp));
}

engine::Routine TopBarMap::CountUpSoon() {
    co_await engine::RealSeconds(0.5f);
    UpdateCoinsGemEffect();
}

void TopBarMap::updateCoinGem() {
    // A count left running would write its own numbers over the balances set here.
    coinCount_.Kill();
    gemCount_.Kill();
    ShowBalance(*txtCoins, GameTestConstan::GetCoin());
    ShowBalance(*txtGems, GameTestConstan::GetGem());
}

void TopBarMap::UpdateCoinsGemEffect() {
    coinCount_.Kill();
    gemCount_.Kill();
    // A count from 100 to 200 that is interrupted at 150 goes on from 150 to the new balance,
    // without a jump.
    coinCount_ = CountTo(txtCoins, GameTestConstan::GetCoin());
    gemCount_ = CountTo(txtGems, GameTestConstan::GetGem());
}

// The shop

void TopBarMap::BuyCoins() {
    VisitShop({.tab = TAB_IAP::COIN, .logged = true, .fromTopBar = true});
}

void TopBarMap::BuyGems() {
    VisitShop({.tab = TAB_IAP::GEM, .logged = true, .fromTopBar = true});
}

void TopBarMap::BuyBosster() {
    // Set here rather than through fromTopBar, so it holds even when VisitShop returns early.
    Game::clickBuyShop = true;
    BuyBossterOnLevel();
}

void TopBarMap::BuyCoinsUpgrade() {
    VisitShop({.tab = TAB_IAP::COIN});
}

void TopBarMap::BuyGemsUpgrade() {
    VisitShop({.tab = TAB_IAP::GEM});
}

void TopBarMap::BuyGemsOnSelect() {
    VisitShop({.tab = TAB_IAP::GEM, .logged = true});
}

void TopBarMap::BuyBossterOnLevel() {
    VisitShop({.tab = TAB_IAP::BOOST, .logged = true});
}

// Other buttons

void TopBarMap::ShowVideoAds() {
    Prefs::DeleteKey(keys::kRewardVideoRandom);
    AudioManage::PlayButtonClick();
    ShowPopupVideo();
}

void TopBarMap::ShowPopupVideo() {
    if (popupVideo) popupVideo->SetActive(true);
}

void TopBarMap::ShowPopupFree() {
    popupVideoFree->SetActive(true);
}

void TopBarMap::ShowSetting() {
    AudioManage::PlayButtonClick();
    // Settings that are already open are left as they are, and only the click is heard.
    if (_setting->IsActiveSelf()) return;
    _setting->SetActive(true);
    _setting->ShowSetting();
}

void TopBarMap::ShowMorgame() {
    AudioManage::PlayButtonClick();
    ObjMoregame->SetActive(true);
}

void TopBarMap::RemoveNoAdsBtn() {
    for (const Ref<Object>& each : {noadBtn, popupNoAds}) {
        // Either of the two may be unset.
        if (each) each->SetActive(false);
    }
}

// The bar itself

void TopBarMap::HideTopBar() {
    Slide(kHiddenY);
}

void TopBarMap::ShowTopBar() {
    Slide(kShownY);
}

void TopBarMap::Slide(float y) {
    // Hiding and showing in quick succession would otherwise leave two slides pulling the bar
    // opposite ways. The new one starts from wherever the bar has got to.
    slide_.Kill();
    slide_ = engine::tween::MoveLocal(this, {0, y}, 0.2f).Linear();
}

void TopBarMap::ShowTopbarIAP() {
    _canvasCoins->SetEnabled(true);
    _canvasGems->SetEnabled(true);
}

void TopBarMap::HideTopbarIAP() {
    _canvasCoins->SetEnabled(false);
    _canvasGems->SetEnabled(false);
}

void TopBarMap::DisableButton(engine::Button& button) {
    button.SetActive(false);
    button.SetEnabled(false);
}

void TopBarMap::EnableButton(engine::Button& button) {
    button.SetActive(true);
    button.SetEnabled(true);
}

}  // namespace dunelark
