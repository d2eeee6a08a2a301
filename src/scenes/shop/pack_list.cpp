// The packs that a store would sell: combos on tall cards, then coins or gems on small ones.
#include "effects/looping_pops.h"
#include "engine/animation/rig.h"
#include "engine/ui/scroll_view.h"
#include "scenes/kit/staging.h"
#include "scenes/shop/shop_screens.h"
#include "scenes/start/motion.h"
#include "shop/iap_item.h"
#include "shop/pack_tab.h"

namespace dunelark {
namespace {

// The strip must hold four combo cards and three columns of small ones: 4 * 252.5 + 3 * 217 =
// 1661, within 1668. The view is narrower, so the rest is reached by scrolling.
constexpr Vec2 kView{944, 492}, kStrip{1668, 492};
constexpr float kComboPitch = 252.5f, kSmallPitch = 217, kSmallRowY = 122;
// Positions are measured from the middle of the strip, so its left edge lies at -834.
constexpr float kLeftEdge = -kStrip.x / 2;

// Gives a card two entrances that differ just in delay. "isStart" waits 0.06 s per turn, so turn 5
// begins after 0.3 s and the cards pop up one after another; "isMore" begins at once. Either one
// first shrinks the card to nothing, so it stays unseen through its delay. The lambdas hold the
// card by reference, which works because the animator sits on that same card.
StartAnimator& Animate(Object& card, int turn) {
    const auto deal = [&card](float delay) {
        card.Scaled(0);
        engine::tween::Scale(card, 1, 0.3f).Eased(engine::Ease::OutBack).Delayed(delay).Unscaled();
    };
    auto& animator = card.Add<engine::Animator>();
    animator.Define("isStart", [deal, turn] { deal(0.06f * static_cast<float>(turn)); });
    animator.Define("isMore", [deal] { deal(0); });
    auto& start = card.Add<StartAnimator>();
    start.m_Animator = animator;
    return start;
}

// Makes the buy button for one product and returns the text that will carry its price. The
// product's number goes into the button name, and an IAPItem of that type on the button receives
// the click. The button's own label starts empty; a second label with the same place, size and
// style shows the buy word and turns transparent once the price has text.
engine::Text& AddBuyButton(Object& card, IAPType type, Vec2 at, Vec2 size) {
    const kit::LabelledButton buy =
        kit::TextButton(card, fmt::format("pack/{}", int(type)), "", at, kit::Tone::Green, size);
    buy.button.onClick.Connect(buy.button.object().Add<IAPItem>(type), &IAPItem::ButtonClick);
    kit::AddClick(buy.button.object());
    // Until a store names the price.
    kit::Label(buy.button.object(), "outfit.buy", buy.label.object().position, buy.label.object().size, buy.label.style)
        .object()
        .Add<Motion>([&price = buy.label](Object& word, float) { word.alpha = price.GetText().empty() ? 1 : 0; });
    return buy.label;
}

// Lays the pack's boosters out three to a row. The fifth (place 4) gets x = -74 + 68 * 1 = -6 and
// y = -30 - 48 * 1 = -78. The count labels are appended in the pack's own booster order, so
// position i in the list belongs to booster i.
void AddComboBoosters(Object& card, int index) {
    auto& labels = card.Add<ComboIAP>();
    // Combo ids start at 1, while the index starts at 0.
    labels.IDCombo = index + 1;
    int place = 0;
    for (const StockedBooster booster : Pack::Of(PACK_IAP::COMBO_PACK1 + index).boosters) {
        Object& icon =
            kit::Icon(card, InfoOf(booster).icon, {-74 + 68 * (place % 3), -30 - 48 * (place / 3)}, 44).object();
        labels.LstTxtBoostNum.emplace_back(kit::Label(icon, "", {24, -10}, {42, 23}, kit::kLabel.Sized(18)));
        ++place;
    }
}

// Builds one tall card and fills in the parts that the tab keeps. The index must stay within 0 to
// 3, since there are four pictures. Card 1 is centred at -834 + 252.5 * 1.5 = -455.25.
Object& AddComboCard(Object& strip, PackTab::ComboCard& parts, int index) {
    constexpr const char* kPictures[] = {"rewards/gift-1", "rewards/gift-3", "rewards/chest-2-open",
                                         "rewards/chest-3-open"};
    Object& card = kit::Box(strip, "ui/card-selected",
                            {kLeftEdge + kComboPitch * (static_cast<float>(index) + 0.5f), 0}, {242, 484})
                       .object();
    kit::Label(card, fmt::format("shop.combo-{}", index + 1), {0, 204}, {206, 36}, kit::kLabel.Sized(26));
    kit::Icon(card, kPictures[index], {0, 140}, 110);
    const kit::CounterParts coins = kit::Amount(card, "icons/coin", {0, 66}, {190, 44});
    const kit::CounterParts gems = kit::Amount(card, "icons/gem", {0, 19}, {190, 44});
    AddComboBoosters(card, index);
    // The order follows the fields of ComboCard: the two counter roots, their two texts, then the
    // price. The product type is counted up from IAP_BONUS, so the combos must stay consecutive in
    // that enum.
    parts = {coins.root, gems.root, coins.value, gems.value,
             AddBuyButton(card, IAPType(int(IAPType::IAP_BONUS) + index), {0, -190}, {196, 68})};
    return card;
}

// Small cards fill column by column, even places on top and odd ones below. Place 3 is the lower
// card of column 1, at x = -834 + 505 + 217 * 1.5 = -3.5 and y = -122. The columns begin after two
// combo cards, over the ground of combos 2 and 3, so the grid has to shift right before those can
// stand beside it.
Object& AddSmallCard(Object& grid, int place) {
    const int column = place / 2;
    const Vec2 at{kLeftEdge + 2 * kComboPitch + kSmallPitch * (static_cast<float>(column) + 0.5f),
                  place % 2 == 0 ? kSmallRowY : -kSmallRowY};
    return kit::Box(grid, "ui/card", at, {208, 240}).object();
}

// Builds the card for one coin or gem pack. The tab's first pack decides the currency, and with it
// the picture and the product type. Types are counted up from the first one, so their enum order
// must match the pack order.
Object& AddPackCard(PackTab& tab, int index) {
    const bool coins = tab.FirstPack() == PACK_IAP::COINS_PACK1;
    const IAPType first = coins ? IAPType::IAP_2500_COINS : IAPType::IAP_10_GEMS;
    Object& card = AddSmallCard(*tab.LstSmallItem, index);
    PackTab::PackCard& parts = tab.packs[index];
    // The picture stops short of the amount under it.
    kit::Icon(card, fmt::format("shop/{}-{}", coins ? "coins" : "gems", index + 1), {0, 46}, 100);
    parts.amount = kit::Label(card, "", {0, -22}, {180, 40}, kit::kAmount.Sized(32));
    // The first pack gets no such label, so its txtMore stays unset and must be checked before
    // use.
    if (index > 0) parts.txtMore = kit::Label(card, "", {0, 96}, {180, 28}, kit::kLabel.Sized(20).Filled(kit::kPink));
    parts.price = AddBuyButton(card, IAPType(int(first) + index), {0, -76}, {176, 62});
    return card;
}

// It stands where the fourth pack will.
Object& AddMoreCard(PackTab& tab) {
    Object& card = AddSmallCard(*tab.LstSmallItem, 3);
    kit::Icon(card, "icons/shop", {0, 34}, 110);
    kit::TextButton(card, "shop/more", "shop.more", {0, -76}, kit::Tone::Blue, {176, 62})
        .button.onClick.Connect(tab, &PackTab::MoreIAP);
    kit::AddClicks(card, {"shop/more"});
    return card;
}

}  // namespace

// Builds the hidden list page of a tab. The strip and the small group have to exist before the
// cards, which are parented to them.
void FillPackList(PackTab& tab) {
    tab.BuyList = kit::Group(tab.object(), "packs", {0, -8}).Hidden();
    tab._scroll = kit::ScrollList(*tab.BuyList, "strip", {0, 0}, kView, kStrip);
    Object& strip = *tab._scroll->content;
    tab.LstSmallItem = kit::Group(strip, "small");

    for (int i = 0; i < kCombos; ++i) tab.LstItem[i] = AddComboCard(strip, tab.combos[i], i);
    // Slot 7 is left free for the "more" card, so packs 0 to 2 land in slots 4 to 6 and pack 3
    // jumps to slot 8. The combos hold slots 0 to 3.
    for (int i = 0; i < kPacksPerCurrency; ++i) tab.LstItem[i < 3 ? 4 + i : 5 + i] = AddPackCard(tab, i);
    tab.LstItem[7] = AddMoreCard(tab);

    int turn = 0;
    // The cards enter in this order, not in slot order. The first six fill the opening view, two
    // combos and two small columns taking 505 + 434 = 939 of its 944 units, and combos 2 and 3
    // come last. Lstanimator is therefore indexed by turn, not by card.
    for (const int card : {0, 1, 4, 5, 6, 7, 2, 3}) {
        tab.Lstanimator[turn] = Animate(*tab.LstItem[card], turn);
        ++turn;
    }
    auto& info = tab.BuyList->Add<IAPInfo>();
    // Price texts are listed in pack order, and the combos are not among them.
    for (const PackTab::PackCard& card : tab.packs) info.arrayPriceText.push_back(card.price);
}

}  // namespace dunelark
