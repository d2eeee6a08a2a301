/*
 * Fills the panel from one UpgradeOffer at a time and carries out its purchase. ShowUnlockItem
 * keeps a copy in offer_, and the price, the affordability check and the purchase work from that
 * copy. Buy spends, raises the item in the catalogue and redraws; FollowUp then refreshes the list
 * entry and asks the screen for its next recommendation. From Buy until that recommendation
 * GameTestSetting::isClickUpgrade stays set, which keeps unlocked entries from putting a new offer
 * here.
 */
#include "upgrades/info_upgrade.h"

#include <algorithm>

#include "core/audio_manage.h"
#include "core/game_test_constan.h"
#include "core/game_test_setting.h"
#include "core/user_data_utils.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level/ui_game_play_handle.h"
#include "map/top_bar_map.h"
#include "map/ui_map_handle.h"
#include "shop/shop_controller.h"
#include "tutorial/tutorial_map.h"
#include "upgrades/catalogue.h"
#include "upgrades/item_handle.h"
#include "upgrades/picture_pop.h"
#include "upgrades/upgrade_screen.h"

namespace dunelark {
namespace {

using Wallet = GameTestConstan;

constexpr int kTopLevel = GameTestConstan::MaxUpgrade;

struct MeasureLook {
    const char *title, *icon;
    bool inSeconds = false;
};
// By UpgradeOffer::Measure.
constexpr MeasureLook kMeasures[] = {
    {"Price", "icons/coin"},
    {"Time Cook", "icons/clock", true},
    {"Time Burn", "icons/clock", true},
    {"Slots", "upgrades/slots"},
};

// Level 1 gives an empty bar and the top level a full one; with a top level of 5, level 3 would
// give 2 / 4 = 0.5. The cast keeps this from being an integer division.
float FillAt(int level) {
    return float(level - 1) / (kTopLevel - 1);
}

// The measure's integer value indexes kMeasures, so that table has to keep the order of the enum.
// The gain carries its sign: a cook time going from 8 to 6 reads "-2".
void ShowChange(const InfoUpgrade::Row& row, const UpgradeOffer::Change& change, int level) {
    const MeasureLook& look = kMeasures[int(change.measure)];
    row.txtTitle->SetTerm(look.title);
    row.imgType->sprite = look.icon;
    row.imgType->SetActive(true);
    row.txtCur->SetNumber(change.current);
    row.txtUp->SetNumber(change.next);
    const std::string gain = fmt::format("{:+}", change.next - change.current);
    look.inSeconds ? row.txtGain->SetTerm("upgrade.seconds", {gain}) : row.txtGain->SetText(gain);
    row.ObjInfo->SetActive(true);
    row.txtMax->SetActive(false);
    // A fill still running from the last purchase would overwrite the amount set next.
    engine::tween::KillAll(row.imgProgress);
    row.imgProgress->fillAmount = FillAt(level);
}

// Undoes what ShowChange set up: the before and after figures give way to a single value and a
// full bar.
void ShowMaximum(const InfoUpgrade::Row& row, int value) {
    row.ObjInfo->SetActive(false);
    row.txtMax->SetActive(true);
    row.txtMax->SetNumber(value);
    row.imgProgress->fillAmount = 1;
}

// The first try at buying ends the map's lesson, whether or not the wallet covers it.
void EndUpgradeTutorial() {
    // The key's presence is what counts, so the lesson is ended once and later clicks return here.
    if (engine::Prefs::HasKey(keys::kTutorialUpgrade)) return;
    if (TutorialMap::instance) TutorialMap::instance->SetActive(false);
    UserDataUtils::SetString(keys::kTutorialUpgrade, "Ok");
}

// Closing the shop brings the upgrade screen back.
void OnInitIAP(TAB_IAP tab) {
    if (const Ref<UIMapHandle> map = UIMapHandle::Instance) {
        map->OnShowShop(tab);
        map->shopController->isUpgrade = true;
    } else if (const Ref<UIGamePlayHandle> level = UIGamePlayHandle::Instance) {
        level->OnShowShop(tab);
        level->shopController->isUpgrade = true;
    }
}

}  // namespace

void InfoUpgrade::OnEnable() {
    Instance = this;
    // Back to id 0, which OnClickUpgradeButton takes as nothing selected.
    offer_ = {};
    ShowView(ObjHint);
}

// Showing

void InfoUpgrade::ShowView(const Ref<Object>& view) {
    // Both marks belong to one item or one purchase, so they go out on every change of view and
    // are lit again by ShowUpgradeFull and OnUpgradeSuccess.
    ObjBest->SetActive(false);
    ObjBought->SetActive(false);
    for (const Ref<Object>& each : {ObjHint, ObjLock, ObjUnlock}) each->SetActive(each == view);
}

void InfoUpgrade::ShowLockItem(int levelUnlock) {
    ShowView(ObjLock);
    txtLock->SetWords(
        [level = levelUnlock] { return fmt::format("{} {}", engine::Localization::Translate("Up5"), level); });
}

void InfoUpgrade::ShowUnlockItem(const UpgradeOffer& offer) {
    offer_ = offer;
    ShowView(ObjUnlock);
    ShowChange(rows[0], offer.first, offer.level);
    ShowChange(rows[1], offer.second, offer.level);
    rows[1].root->SetActive(offer.second.current != 0);
    ObjNote->SetActive(offer.second.current == 0);
    OnSetItemData();

    // The rows are filled first because ShowUpgradeFull covers them with the maximum.
    if (offer.level >= kTopLevel) return ShowUpgradeFull();
    ShowPrice();
    // The second value can run out before the item does: a machine at its last slot offers 3 to 3
    // while its cook time still improves.
    if (offer.second.current == offer.second.next) ShowMaximum(rows[1], offer.second.next);
}

void InfoUpgrade::ShowPrice() {
    txtCoins->SetNumber(offer_.coins);
    txtGems->SetNumber(offer_.gems);
    ObjCoins->SetActive(offer_.coins > 0);
    ObjGems->SetActive(offer_.gems > 0);
    ObjPrice->SetActive(true);
    btnUpgrade->SetActive(true);
}

void InfoUpgrade::ShowUpgradeFull() {
    ObjBest->SetActive(true);
    ShowMaximum(rows[0], offer_.first.next);
    ShowMaximum(rows[1], offer_.second.next);
    for (const Row& row : rows) row.imgType->SetActive(false);
    btnUpgrade->SetActive(false);
    ObjPrice->SetActive(false);
}

// Takes the level from the catalogue and not from offer_, which after a purchase still holds the
// level from before it. At the top both pictures would be the same, so the present one is hidden.
void InfoUpgrade::OnSetItemData() {
    const Catalogue& catalogue = screen->catalogue;
    const int level = std::clamp(catalogue[offer_.id].level.Get(), 1, kTopLevel);
    const int next = std::min(level + 1, kTopLevel);
    imgItem->sprite = catalogue.Picture(offer_.id, next);
    imgStarNext->sprite = Catalogue::Stars(next);
    imgNow->sprite = catalogue.Picture(offer_.id, level);
    imgStarNow->sprite = Catalogue::Stars(level);
    ObjNow->SetActive(level < kTopLevel);
}

// Buying

bool InfoUpgrade::OnCheckUpgradePrice() const {
    return Wallet::CanPay({.coins = offer_.coins, .gems = offer_.gems});
}

void InfoUpgrade::OnClickUpgradeButton() {
    AudioManage::PlayButtonClick();
    if (offer_.id == 0) return;
    if (screen->catalogue.restaurant == kBurgerRestaurant) EndUpgradeTutorial();
    OnCheckUpgradePrice() ? Buy() : OnShowPopupIAP();
}

void InfoUpgrade::Buy() {
    GameTestSetting::isClickUpgrade = true;
    // offer_ keeps the old level and price after the sale, so a second click would buy the same
    // step again.
    btnUpgrade->SetActive(false);

    Wallet::Spend({.coins = offer_.coins, .gems = offer_.gems}, false);
    if (TopBarMap::Instance) TopBarMap::Instance->UpdateCoinsGemEffect();
    // The burn time goes along even when the panel showed slots as the pan's second change.
    screen->catalogue.Raise(offer_.id, offer_.first.next, offer_.burnTime);

    OnUpgradeSuccess();
    OnUpdateProgress(offer_.level + 1);
}

void InfoUpgrade::OnUpgradeSuccess() {
    OnSetItemData();
    PopPicture(imgItem);
    PopPicture(imgNow);
    ObjBought->SetActive(true);
    screen->Entry(offer_.id).ObjRecomemend->SetActive(false);
    AudioManage::PlayUpgrade();
}

// The rows go on showing what was just bought, until another item is selected.
void InfoUpgrade::OnUpdateProgress(int level) {
    constexpr float kFillSeconds = 0.5f;
    if (level >= kTopLevel) ShowUpgradeFull();
    for (const Row& row : rows) {
        row.imgType->SetActive(true);
        engine::tween::Fill(row.imgProgress, FillAt(level), kFillSeconds);
    }
    screen->OnUpdateProgress();
    StartRoutine(FollowUp(offer_.id));
}

// The id is a copy, so the entry that was bought is the one refreshed, whatever offer_ holds by
// then. The list moves on 2.5 seconds after the purchase.
engine::Routine InfoUpgrade::FollowUp(int id) {
    co_await engine::Seconds(1.5f);
    screen->Entry(id).OnUpgradeSuccess();
    co_await engine::Seconds(1);
    screen->HighlightOnly(0);
    screen->CheckRecomend();
}

void InfoUpgrade::OnShowPopupIAP() {
    screen->HidePopup(true);
    // Coins are looked at first: a wallet short of both opens the coin tab, and one short of gems
    // alone opens the gem tab.
    OnInitIAP(Wallet::GetCoin() < offer_.coins ? TAB_IAP::COIN : TAB_IAP::GEM);
    GameTestSetting::OnLogEvent("Click_Upgrade_ShowShop");
}

}  // namespace dunelark
