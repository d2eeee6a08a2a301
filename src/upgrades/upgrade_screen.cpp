/*
 * Runs the upgrade screen of the four restaurants, with their differences kept in kManners.
 * Opening resets the list and the progress bar, and the Arrive routine then picks a recommendation
 * and brings in the wallet bar. CheckRecomend selects the best entry as a tap would, and the panel
 * calls it again after a purchase. Closing leads on to the lose popup, an offer or the map,
 * depending on the game's shared flags. isClickUpgrade holds back selection until a recommendation
 * has been made, and isClosePopup stops a second close.
 */
#include "upgrades/upgrade_screen.h"

#include "core/audio_manage.h"
#include "core/game_support_test_ui.h"
#include "core/game_test_constan.h"
#include "core/game_test_setting.h"
#include "core/keys.h"
#include "effects/popup.h"
#include "engine/animation/rig.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "level/game_lost.h"
#include "level/ui_game_play_handle.h"
#include "map/top_bar_map.h"
#include "shop/up_ltv_controller.h"
#include "upgrades/catalogue.h"
#include "upgrades/item_handle.h"
#include "upgrades/ui_reward_handle.h"

namespace dunelark {
namespace {

namespace Prefs = engine::Prefs;
namespace tween = engine::tween;
using Game = GameTestSetting;
using UI = GameSupportTestUI;

constexpr float kRestingScale = 0.95f, kWalletAwayY = 450;
constexpr float kScrollSeconds = 0.5f, kCountSeconds = 1;
constexpr int kNeverRecommended = 40;  // this order, and any later one

// Where the four screens differ, by restaurant.
struct Manner {
    const char *adPlace, *adEvent;
    bool makesOffers = true;  // after a win
    bool adNeedsNetwork = false;
    bool countsUp = false;  // its wallet, on opening
    float phoneLift = 0, phoneWalletY = 315;
};
constexpr Manner kManners[] = {
    {.adPlace = "BurgerUpgradeHandle",
     .adEvent = "Ads_BurgerUpgradeHandle",
     .countsUp = true,
     .phoneLift = 20,
     .phoneWalletY = 290},
    {.adPlace = "BBQ_GameWin", .adEvent = "BBQ_GameWin", .makesOffers = false, .adNeedsNetwork = true},
    {.adPlace = "SeaFoodUpgradeHandle", .adEvent = "Ads_SeaFoodUpgradeHandle"},
    {.adPlace = "SteakHouse_GameWin", .adEvent = "Ads_SteakHouse_GameWin"},
};

// Restaurants count from 1 and the table has to keep their order, so restaurant 2 takes
// kManners[1].
const Manner& MannerOf(const Catalogue& catalogue) {
    return kManners[catalogue.restaurant - 1];
}

void CountTo(int balance, const Ref<engine::Text>& label, engine::Tween& count) {
    count.Kill();
    // Starts from the figure on the label, so a count that was cut off goes on from where it
    // stopped: a label at 120 with a balance of 100 runs down by 20. The label has to hold a
    // number, since std::stoi throws on other text.
    const int shown = std::stoi(label->GetText());
    if (shown == balance) return;
    count = UI::OnPlayCountEffect(shown, balance, kCountSeconds, label);
    AudioManage::AudioClick(sounds::kReward);
}

bool IsSpecialOfferDue() {
    // With SP_Num at 3 an offer is due when _showSP is 0, 3 or 6. With SP_Num at 0 the remainder
    // would divide by zero, so _showSP itself has to be 0.
    return Game::SP_On == 1 && (Game::SP_Num == 0 ? Game::_showSP : Game::_showSP % Game::SP_Num) == 0;
}

}  // namespace

// An empty optional means the number is not one of the four restaurants. A known one returns its
// entry as it stands, even if that reference is empty.
std::optional<Ref<Object>> UpgradeScreenFor(const UpgradeScreens& screens, int restaurant) {
    if (restaurant < kBurgerRestaurant || restaurant > kSteakHouseRestaurant) return {};
    return screens[static_cast<std::size_t>(restaurant - kBurgerRestaurant)];
}

UpgradeScreen::UpgradeScreen(int restaurant) : catalogue(Catalogue::Of(restaurant)) {}

// Opening

void UpgradeScreen::Awake() {
    GameTestConstan::onWalletChanged.Connect(this, [this] {
        if (IsRunning()) ResetBalance();
    });
}

void UpgradeScreen::OnEnable() {
    current_ = this;
    // Holds back the entries until Arrive reaches CheckRecomend, which clears it.
    Game::isClickUpgrade = true;
    isClosePopup = false;
    _scroll->SetNormalizedPosition({0, 1});
    HighlightOnly(0);
    OnUpdateProgress();

    if (MannerOf(catalogue).countsUp) {
        ResetBalance();
    } else {
        txtCoins->SetNumber(GameTestConstan::GetCoin());
        txtGems->SetNumber(GameTestConstan::GetGem());
    }
    if (TopBarMap::Instance) TopBarMap::Instance->HideTopBar();
    StartRoutine(Arrive());
}

void UpgradeScreen::Start() {
    engine::Input::SetMultiTouch(false);
}

void UpgradeScreen::OnDisable() {
    // Another screen may have been enabled before this one was disabled, and its claim on current_
    // must stand.
    if (current_.Get() == this) current_ = {};
    for (engine::Tween each : {slide_, settle_, scroll_, coinCount_, gemCount_}) each.Kill();
}

engine::Routine UpgradeScreen::Arrive() {
    frame->At({0, Game::isSceneIPAD ? 0 : MannerOf(catalogue).phoneLift});
    imgBG->At({0, Game::isSceneIPAD ? -60 : -75}).Scaled(1);
    _topbar->At({0, kWalletAwayY}).Hidden();
    Get<Popup>()->Open();
    co_await engine::RealSeconds(UI::timeStart);
    // The popup may be closed during the wait; going on would bring back the wallet bar that
    // HidePopup has just sent away.
    if (Get<Popup>()->IsClosing()) co_return;
    CheckRecomend();
    ShowWalletBar();
    settle_ = tween::Scale(imgBG, kRestingScale, UI::timeStart2).Unscaled();
}

void UpgradeScreen::ShowWalletBar() {
    const float tabletY = UIGamePlayHandle::Instance ? 340 : 315;
    _topbar->SetActive(true);
    slide_ = tween::MoveY(_topbar, Game::isSceneIPAD ? tabletY : MannerOf(catalogue).phoneWalletY, UI::timeStart2)
                 .Unscaled();
}

// While it is open

void UpgradeScreen::CheckRecomend() {
    const int reached = Prefs::GetInt(keys::kLevels);
    int min = kNeverRecommended;
    index = 0;
    Game::IndexRecomedArray.clear();
    for (const Ref<ItemHandle>& item : LstItemHandle) {
        // Puts the next level's requirement into levelUnlock, which the test below compares with
        // the level reached.
        item->LoadUnlockUpgrade();
        const int order = Game::IndexRecomedArray[item->id] = item->indexRecomed;
        if (order <= 0 || order >= min || reached < item->levelUnlock || item->isUpFull) continue;
        index = item->id;
        min = order;
    }
    // Has to come before the selection below, as OnClickUpgradeButton returns while the flag is
    // set.
    Game::isClickUpgrade = false;

    if (index != 0) {
        ItemHandle& best = Entry(index);
        const auto scrollTo = [this](float y) { _scroll->SetNormalizedPosition({0, y}); };
        scroll_ =
            tween::Value(this, _scroll->NormalizedPosition().y, best.indexScroll, kScrollSeconds, scrollTo).Unscaled();
        best.ObjRecomemend->SetActive(true);
        best.OnClickUpgradeButton();
    }
    onRecommended(index);
}

// No entry has id 0, so passing 0 clears the highlight from the whole list.
void UpgradeScreen::HighlightOnly(int id) {
    for (const Ref<ItemHandle>& item : LstItemHandle) {
        item->_selectEffect->SetActive(item->id == id);
        if (item->id == id) item->_selectEffect->Play("animation", engine::Rig::Repeat::Loop);
    }
}

void UpgradeScreen::ResetBalance() {
    CountTo(GameTestConstan::GetGem(), txtGems, gemCount_);
    CountTo(GameTestConstan::GetCoin(), txtCoins, coinCount_);
    if (MannerOf(catalogue).countsUp && TopBarMap::Instance) TopBarMap::Instance->UpdateCoinsGemEffect();
}

void UpgradeScreen::OnUpdateData() {
    if (catalogue.restaurant >= kSeafoodRestaurant) ResetBalance();
}

// The chests are earned at even steps of the way.
void UpgradeScreen::OnUpdateProgress() {
    const int bought = catalogue.UpgradesBought(), all = catalogue.UpgradesInAll(), tiers = int(gifts.size());
    imgProgress->fillAmount = float(bought) / float(all);
    txtProgress->SetText(fmt::format("{} / {}", bought, all));
    for (int tier = 1; const Gift& gift : gifts) {
        // Multiplied out to avoid rounding. With 10 upgrades and three chests, the first is earned
        // at 4, since 4 * 3 reaches 10 and 3 * 3 does not. Of the three marks below exactly one is
        // shown for a chest.
        const bool earned = bought * tiers >= all * tier;
        // The tier moves on here, after the line above has used it.
        const bool claimed = Prefs::HasKey(catalogue.rewardKey(tier++));
        gift.goal->SetActive(!earned && !claimed);
        gift.button->SetActive(earned && !claimed);
        gift.taken->SetActive(claimed);
    }
}

void UpgradeScreen::OnClickGiftButton(int typeReward) {
    uiRewardHandle->SetActive(true);
    uiRewardHandle->OnRewardUpgrade(typeReward);
}

// Closing

void UpgradeScreen::HidePopup(bool keepTopBarAway) {
    AudioManage::PlaySoundSlide();
    // A bar still sliding in would pull against the slide out.
    slide_.Kill();
    slide_ = tween::MoveY(_topbar, kWalletAwayY, UI::timeStart2).Unscaled();
    // The map's top bar returns when the popup has finished closing. On the way to the shop the
    // caller keeps it away.
    Get<Popup>()->Close([keepTopBarAway] {
        if (TopBarMap::Instance && !keepTopBarAway) TopBarMap::Instance->ShowTopBar();
    });
}

void UpgradeScreen::OnClickCloseButton() {
    AudioManage::PlayButtonClick();
    // A second click while the popup is closing ends here. OnEnable and a claimed chest clear the
    // flag again.
    if (std::exchange(isClosePopup, true)) return;
    HidePopup(false);

    const Ref<UIGamePlayHandle> level = UIGamePlayHandle::Instance;
    // A lost game is dealt with before a won one, and its flag is cleared whether or not the popup
    // could be shown.
    if (GameTestConstan::_gameLostShow && GameLost::intance) {
        if (Game::isGameLose && level) level->ShowLosePopup();
        GameTestConstan::_gameLostShow = false;
    } else if (Game::isGamewin && level) {
        LeaveAfterWin();
    }
}

void UpgradeScreen::LeaveAfterWin() {
    // When _showRate reaches Rate_Num, the outfits take the place of the offer or the map, and the
    // count starts over.
    if (Game::_showRate != Game::Rate_Num) return OnShowSBR();
    UIGamePlayHandle::Instance->OnShowFashion();
    Game::_showRate = 0;
}

// An offer when one is due; otherwise the map, by way of an ad.
void UpgradeScreen::OnShowSBR() {
    // Needs a running level; OnClickCloseButton has checked for one before coming here.
    UIGamePlayHandle& level = *UIGamePlayHandle::Instance;
    if (!MannerOf(catalogue).makesOffers || !IsSpecialOfferDue()) {
        level.LoadMap();
        return showAdsGameWin();
    }
    // The starter pack comes first until it is bought, then the special offer. With both bought,
    // the outfits are shown.
    if (!Prefs::HasKey(keys::kBuyStarterPack)) {
        level.OnShowStarterPack();
    } else if (Prefs::HasKey(keys::kBuySpecialOffer)) {
        level.OnShowFashion();
    } else {
        level.OnShowSpecialOffer();
    }
    Game::_showSP = 0;
}

void UpgradeScreen::showAdsGameWin() {
    // The network is asked about for the one restaurant whose manner demands it; the others go
    // straight to the ad.
    if (Prefs::HasKey(keys::kNoAds) || (MannerOf(catalogue).adNeedsNetwork && !UI::OnTestGetNetworkStatus())) return;
    UpLtvController::Instance()->showInterstitial({}, MannerOf(catalogue).adPlace);
    Game::OnLogEvent(MannerOf(catalogue).adEvent);
}

}  // namespace dunelark
