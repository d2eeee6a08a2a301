/*
 * Runs the shop's coin and gem tabs: fills the cards from the pack table, at normal or sale
 * amounts, and folds or unfolds the list. Enabling a tab folds it, plays the opening animation if
 * the shop has just asked for one, and refreshes the prices. MoreIAP unfolds the list and slides
 * it into place. The two subclasses differ in their first pack and free amount, and each publishes
 * its own instance.
 */
#include "shop/pack_tab.h"

#include "effects/looping_pops.h"
#include "engine/input/input.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "shop/shop_controller.h"

namespace dunelark {
namespace {

constexpr std::size_t kMoreCard = 7;
// Positions in LstItem: the last two combos and the last three packs. Folded, the tab shows cards
// 0, 1, 4, 5, 6 and the "more" card at 7.
constexpr std::size_t kFoldedCards[] = {2, 3, 8, 9, 10};
constexpr float kUnfoldedSmallCardsX = 505;

std::string PriceOf(PACK_IAP pack) {
    return GameTestSetting::getIAPPriceText(Pack::Of(pack).product);
}

}  // namespace

void PackTab::Awake() {
    FreeObj->SetActive(true);
    freeText->SetNumber(freeAmount_);
    BuyList->SetActive(false);
}

void PackTab::OnEnable() {
    ResetItem();
    // Reading the flag also clears it, so the animation plays once per request and not at every
    // change of tab.
    if (ShopController::Instance && std::exchange(ShopController::Instance->isShowShopDone, false)) StartAnim();
    RefeshData();
}

void PackTab::Show(View view) {
    for (int i = 0; i < kPacksPerCurrency; ++i) {
        const Pack pack = view(first_ + i);
        // One of the two is zero in a coin or gem pack, so the sum is the amount of whichever it
        // holds.
        packs[i].amount->SetNumber(pack.coins + pack.gems);
        if (packs[i].txtMore) packs[i].txtMore->SetTerm("shop.extra", {std::to_string(Pack::Extra(first_ + i))});
    }
    for (int i = 0; i < kCombos; ++i) {
        const Pack combo = view(PACK_IAP::COMBO_PACK1 + i);
        combos[i].coins->SetNumber(combo.coins);
        combos[i].gems->SetNumber(combo.gems);
    }
    ShowComboLines(view);
}

void PackTab::ShowComboLines(View view) {
    for (int i = 0; i < kCombos; ++i) {
        const Pack combo = view(PACK_IAP::COMBO_PACK1 + i);
        // A combo without coins or gems hides that line instead of showing a zero.
        combos[i].coinLine->SetActive(combo.coins != 0);
        combos[i].gemLine->SetActive(combo.gems != 0);
    }
}

void PackTab::ShowExtras(bool shown) {
    for (const PackCard& card : packs) {
        if (card.txtMore) card.txtMore->SetActive(shown);
    }
}

void PackTab::RefeshData() {
    for (int i = 0; i < kPacksPerCurrency; ++i) packs[i].price->SetText(PriceOf(first_ + i));
    for (int i = 0; i < kCombos; ++i) combos[i].price->SetText(PriceOf(PACK_IAP::COMBO_PACK1 + i));
}

void PackTab::ResetItem() {
    _scroll->SetNormalizedPosition({0, 0});
    Unfold(false);
}

void PackTab::MoreIAP() {
    constexpr float kOvershoot = -0.1f;
    Unfold(true);
    const auto scrollTo = [this](float scrollPos) { _scroll->SetNormalizedPosition({scrollPos, 0}); };
    // Put at the starting offset right away, so the list is not seen at rest before the tween's
    // first step.
    scrollTo(kOvershoot);
    engine::tween::Value(this, kOvershoot, 0, 0.4f, scrollTo).Unscaled();
    StartAnimMore();
}

void PackTab::Unfold(bool unfolded) {
    _scroll->SetEnabled(unfolded);
    for (const std::size_t card : kFoldedCards) LstItem[card]->SetActive(unfolded);
    // The "more" card is the opposite of the rest: it gives way to the cards it reveals.
    LstItem[kMoreCard]->SetActive(!unfolded);
    LstSmallItem->SetLocalPosition({unfolded ? kUnfoldedSmallCardsX : 0, 0});
}

void PackTab::StartAnim() {
    for (const std::size_t card : {0, 1, 2, 3, 4, 5}) Lstanimator[card]->OnPlayAnim();
}

void PackTab::StartAnimMore() {
    // These index Lstanimator, not LstItem: 6 and 7 are the combos just unfolded, played together
    // with the first two cards.
    for (const std::size_t card : {0, 1, 6, 7}) Lstanimator[card]->OnPlayAnimMore();
}

void IAPCoins::OnEnable() {
    instance = this;
    PackTab::OnEnable();
    engine::Log::Debug("price={}", PriceOf(PACK_IAP::COINS_PACK1));
}

void IAPGems::OnEnable() {
    instance = this;
    PackTab::OnEnable();
}

void IAPGems::Update() {
    if (engine::Input::KeyWentDown("space")) StartAnim();
}

}  // namespace dunelark
