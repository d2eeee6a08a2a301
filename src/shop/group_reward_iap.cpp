/*
 * Unboxes a bought pack on screen and sends its coins and gems flying to their counters. setValue
 * starts the Unbox routine, which plays the box, records the pack in _packType, lays out its
 * contents and then pops in the claim button. Claim_IAP picks the counters from the same _packType
 * and closes the panel itself when nothing can fly. Hide refreshes the counters and switches the
 * groups and the button off, so that the next unboxing starts from an empty stage.
 */
#include "shop/group_reward_iap.h"

#include "core/audio_manage.h"
#include "core/game_test_constan.h"
#include "effects/coin_gem_effect.h"
#include "effects/scale_chain.h"
#include "engine/animation/rig.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level/ui_game_play_handle.h"
#include "map/reward_reveal.h"
#include "map/top_bar_map.h"
#include "shop/buy_bosster.h"
#include "shop/shop_controller.h"

namespace dunelark {
namespace {

constexpr Vec2 kStagePlace{0, 80};
constexpr float kOneRowY = 140, kTwoRowsY = 205;

// The amount is written even when the icon is hidden, so a pack without gems sets "+0" on a label
// whose icon is off.
void ShowMoney(const GroupRewardIAP::Money& money, bool shown, int amount) {
    money.icon->SetActive(shown);
    money.amount->SetText(fmt::format("+{}", amount));
}

// An inactive icon means that the pack lacks this currency; the result tells the caller whether
// anything set off.
bool Fly(const GroupRewardIAP::Money& money, const Object& counter) {
    if (money.icon->IsActive()) money.icon->OnClickEffect(counter);
    return money.icon->IsActive();
}

}  // namespace

void GroupRewardIAP::OnEnable() {
    Instance = this;
    stage->SetLocalPosition(kStagePlace);
    box->Reinitialize();
}

// Clearing claimed_ re-arms the button, since Claim_IAP accepts one press per call of this.
void GroupRewardIAP::setValue(PACK_IAP Type_Pack) {
    claimed_ = false;
    StartRoutine(Unbox(Type_Pack));
}

engine::Routine GroupRewardIAP::Unbox(PACK_IAP pack) {
    box->SetActive(true);
    box->Play("run1", engine::Rig::Repeat::Once);
    co_await engine::RealSeconds(kUnboxingSeconds);
    box->SetActive(false);
    // Set only once the box has gone; until then _packType still holds the pack before this one.
    _packType = pack;
    ShowContents();

    co_await engine::RealSeconds(0.3f);
    // Scaled to nothing before it is activated, or it could show at full size for a moment before
    // the chain starts.
    ClaimBtn->Scaled(0).SetActive(true);
    ScaleChain(ClaimBtn, {{Vec2{0}, 0.1f}, {Vec2{1.02f}, 0.2f}, {Vec2{1}, 0.15f}}).Unscaled();
}

// Relies on the order of PACK_IAP: coin packs, gem packs, the two offers, then the combos. A value
// outside that range leaves both groups as they were.
void GroupRewardIAP::ShowContents() {
    if (_packType < PACK_IAP::COINS_PACK1 || _packType > PACK_IAP::COMBO_PACK4) return;
    const Pack pack = Pack::Of(_packType);
    if (_packType >= PACK_IAP::STARTERPACK) {
        SetCoinGemCombo(pack.coins, pack.gems);
        return ShowBoosters(_packType);
    }
    groupFull->SetActive(false);
    groupSmall->SetActive(true);
    // Only coin and gem packs get this far, so exactly one of the two icons is shown.
    ShowMoney(coinsSmall, _packType < PACK_IAP::GEMS_PACK1, pack.coins);
    ShowMoney(gemsSmall, _packType >= PACK_IAP::GEMS_PACK1, pack.gems);
}

void GroupRewardIAP::SetCoinGemCombo(int coins, int gems) {
    groupFull->SetActive(true);
    groupSmall->SetActive(false);
    ShowMoney(iCon_Coins, coins != 0, coins);
    ShowMoney(iCon_Gems, gems != 0, gems);
}

// Places the full group and fills in the boosters without touching _packType. The special offer
// lists no boosters, so for it all the icons stay off.
void GroupRewardIAP::ShowBoosters(PACK_IAP pack) {
    const bool oneRow = pack == PACK_IAP::COMBO_PACK1 || pack == PACK_IAP::COMBO_PACK2;
    groupFull->SetLocalPosition({0, oneRow ? kOneRowY : kTwoRowsY});
    for (const Boosters& each : boosters) each.icon->SetActive(false);
    const Pack contents = Pack::Of(pack);
    for (const StockedBooster booster : contents.boosters) {
        // The array is indexed by the booster's enum value; at() throws if a booster lies beyond
        // the ones the shop shows.
        const Boosters& shown = boosters.at(static_cast<std::size_t>(booster));
        shown.icon->SetActive(true);
        shown.count->SetText(fmt::format("x{}", contents.boosterCount));
    }
}

// The first icon to land closes the panel.
void GroupRewardIAP::Claim_IAP() {
    if (std::exchange(claimed_, true)) return;
    AudioManage::PlayButtonClick();
    AudioManage::AudioClick(sounds::kReward);
    // With nothing in flight no icon would land to close the panel, so it is closed here.
    if (!FlyToCounters()) Hide();
    if (BuyBosster::Instance) BuyBosster::Instance->OnUpdateNumboost();
    if (!ShopController::Instance) checkShowPopUp();
}

// False when nothing flies. The two offers are not sold in the shop, so they never fly to its counters.
bool GroupRewardIAP::FlyToCounters() {
    const bool offer = _packType == PACK_IAP::STARTERPACK || _packType == PACK_IAP::SPECIAL_OFFER;
    const Ref<ShopController> shop = offer ? nullptr : ShopController::Instance;
    const Ref<TopBarMap> bar = TopBarMap::Instance;
    if (!shop && !bar) return false;

    const bool small = groupSmall->IsActiveSelf();
    const bool coinsFly = Fly(small ? coinsSmall : iCon_Coins, shop ? *shop->imgCoin : bar->imgCoins->object());
    // Both flights are started before the results are combined; calling Fly inside the || would
    // skip the gems whenever coins fly.
    const bool gemsFly = Fly(small ? gemsSmall : iCon_Gems, shop ? *shop->imgGem : bar->imgGems->object());
    return coinsFly || gemsFly;
}

void GroupRewardIAP::Hide() {
    if (ShopController::Instance) ShopController::Instance->UpdateCoinGemShop(true);
    if (TopBarMap::Instance) TopBarMap::Instance->UpdateCoinsGemEffect();
    for (const Ref<Object>& each : {groupFull, groupSmall, ClaimBtn}) each->SetActive(false);
    SetActive(false);
}

void GroupRewardIAP::checkShowPopUp() {
    if (GameTestSetting::isGamewin) Loading(0, GameTestConstan::id_map);
}

// Does nothing outside a level, where there is no UIGamePlayHandle.
void GroupRewardIAP::Loading(int timeAnimation, int nextScene) {
    if (UIGamePlayHandle::Instance) UIGamePlayHandle::Instance->Loading(timeAnimation, nextScene);
}

void ScaleBoxGroupIAP::Show() {
    object().Scaled(0.6f);
    // Grows from 0.6 to 1, overshoots to 1.03 and settles at 1, in 0.45 seconds altogether.
    ScaleChain(this, {{Vec2{1}, 0.1f}, {Vec2{1.03f}, 0.2f}, {Vec2{1}, 0.15f}}).Unscaled();
}

}  // namespace dunelark
