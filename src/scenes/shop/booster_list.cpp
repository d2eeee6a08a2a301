/*
 * Builds the list of boosters and a popup that shows it with the wallet's counters. BuyBosster
 * sits on the list's root and owns the state: AddCard fills its card table by kind, and the buy
 * and info buttons call back with that same kind. One info bubble and one question popup serve
 * every card. The list must exist before either, since both send their clicks to it or keep a
 * reference to it.
 */
#include "scenes/shop/shop_screens.h"
#include "shop/boost_shop_controller.h"
#include "shop/buy_bosster.h"
#include "shop/group_reward_iap.h"
#include "shop/shop_boosters.h"

namespace dunelark {
namespace {

// By rows, in the order in which a player meets them.
constexpr int kKindsInOrder[] = {6, 7, 3, 4, 5, 0, 1, 2};
// Cards of 220 by 242 on this pitch leave gaps of 10 across and 6 down.
constexpr Vec2 kFirstCard{-345, 114}, kCardPitch{230, -248}, kCardSize{220, 242};
constexpr Vec2 kBubbleOrigin{45, -166};  // puts each bubble over its card

void AddInfoButton(BuyBosster& list, Object& card, int kind) {
    engine::Button& info = kit::BareButton(card, fmt::format("boosters/info/{}", kind), {76, 50}, Vec2{72});
    kit::Icon(info.object(), "icons/info", {0, 0}, 38);
    // `kind` is captured by value because the parameter is gone when the click comes; the list is
    // captured by reference and has to outlive its buttons.
    info.onClick.Connect(list, [&list, kind] { list.ShowInforBoost(kind); });
}

// `kind` indexes both kShopBoosters and list.cards, so it must be valid in both; where the card
// stands depends on `at` alone.
void AddCard(BuyBosster& list, int kind, Vec2 at) {
    const ShopBooster& booster = kShopBoosters[kind];
    BuyBosster::Card& parts = list.cards[kind];
    Object& card = kit::Box(list.object(), "ui/card", at, kCardSize).object();
    card.name = fmt::format("boosters/card/{}", kind);
    card.Add<ScaleBoxGroupIAP>();

    // These pictures are numbered from 1 and kinds from 0, so kind 0 takes shop/booster-back-1.
    kit::Picture(card, fmt::format("shop/booster-back-{}", kind + 1), {0, 46});
    kit::Label(card, booster.nameTerm, {0, 96}, {190, 28}, kit::kLabel.Sized(22));
    parts.icon = kit::Icon(card, booster.icon, {0, 32}, 92);
    parts.lockMark = kit::Icon(card, "icons/lock", {30, 10}, 54).object();
    parts.openLook = kit::Label(card, "shop.three", {58, 0}, {64, 40}, kit::kAmount.Sized(32)).object();

    parts.txtNumBosst = kit::Label(card, "", {0, -35}, {190, 24}, kit::kBody.Sized(18));
    // The badge is the number's own object, so hiding it hides the number too.
    parts.stockBadge = parts.txtNumBosst->object();
    parts.stockBadge->name = "stock";
    // This text covers -104 to -28 and so overlaps the stock line and the buy button; it can be
    // read clearly just when those are hidden.
    parts.txtLvUnlock = kit::Label(card, "", {0, -66}, {180, 76}, kit::kBody.Sized(23).Filled(kit::kSoftBrown));
    parts.txtLvUnlock->object().name = "unlock";

    const kit::PricedButton buy = kit::IconButton(card, fmt::format("boosters/buy/{}", kind), "icons/gem", "", {0, -79},
                                                  kit::Tone::Green, {150, 62});
    buy.button.onClick.Connect(list, [&list, kind] { list.ClickBuyBoost(kind); });
    parts.priceButton = buy.button;
    parts.txtPrice = buy.label;
    AddInfoButton(list, card, kind);
}

// A tap anywhere puts it away.
UIPopupInfo& AddInfoBubble(BuyBosster& list) {
    // The tap area and the bubble both hang on this hidden root, so the area of 6000 by 6000
    // catches taps just while the bubble is open. The area is added first, which puts it before
    // the bubble among the children.
    Object& root = kit::Group(list.object(), "boosters/about", kBubbleOrigin).Hidden();
    kit::Group(root, "close").Sized(Vec2{6000}).Add<engine::Button>().onClick.Connect(list, &BuyBosster::CloseInfor);
    auto& info = root.Add<UIPopupInfo>();
    Object& bubble = kit::Box(root, "ui/card-selected", {0, 0}, {300, 268}).object();
    info.bubble = bubble;
    info.txtName = kit::Label(bubble, "", {0, 98}, {250, 34}, kit::kLabel.Sized(26));
    info.icon = kit::Icon(bubble, {}, {0, 42}, 72);
    info.txtContent = kit::Label(bubble, "", {0, -52}, {250, 112}, kit::kBody.Sized(21));
    return info;
}

// The popup goes under `popups` and not into the list, so it is not bound to the list's place or
// size. Title and words start empty, because the same popup is filled in anew for each question.
WarningManage& AddQuestion(BuyBosster& list, Object& popups) {
    const kit::PopupParts parts = kit::PanelPopup(popups, "booster-question", {640, 460});
    auto& question = parts.root.Add<WarningManage>();
    question.list = list;
    AddShine(parts.panel, {0, 84}, 220);
    Bob(kit::Icon(parts.panel, "shop/gems-2", {0, 92}, 180).object());
    question.txtTitle = kit::Ribbon(parts.panel, "");
    question.txtContent = kit::Label(parts.panel, "", {0, -34}, {530, 90}, kit::kBody.Sized(27));
    kit::TextButton(parts.panel, "confirm/no", "shop.no", {-135, -134}, kit::Tone::Red)
        .button.onClick.Connect(question, &WarningManage::btnNoClick);
    kit::TextButton(parts.panel, "confirm/yes", "shop.yes", {135, -134})
        .button.onClick.Connect(question, &WarningManage::btnYesClick);
    return question;
}

}  // namespace

BuyBosster& AddBoosterList(Object& panel, Object& popups) {
    auto& list = kit::Group(panel, "booster-list").Add<BuyBosster>();
    for (int place = 0; place < BuyBosster::kCards; ++place) {
        // Place 5 shows kind 0 in column 1, row 1: {-345 + 230, 114 - 248} = {-115, -134}.
        // kKindsInOrder must name each kind once and have an entry for all kCards places, or a
        // card's parts would stay unset.
        AddCard(list, kKindsInOrder[place], kFirstCard + kCardPitch * Vec2{place % 4, place / 4});
    }
    list.PopupInfor = AddInfoBubble(list);
    list.PopupMoney = AddQuestion(list, popups);
    return list;
}

Object& AddBoosterPopup(Object& popups) {
    const kit::PopupParts parts = kit::BarePopup(popups, "booster-shop");
    auto& shop = parts.root.Add<BoostShopController>();
    parts.popup.overshoot = Vec2{1.1f};
    AddWalletCounters(shop, parts.panel, "booster-shop", {0, 320});
    Object& panel = kit::Box(parts.panel, "ui/panel", {0, -50}, kShopPanel).object();
    kit::Ribbon(panel, "shop.boosters");
    kit::CloseButton(panel, "booster-shop/close").onClick.Connect(shop, &BoostShopController::closeButton);
    // The question popup that this adds becomes a sibling of the shop and comes after it in
    // `popups`, because the shop's own root was made first.
    shop.list = AddBoosterList(panel, popups);
    return parts.root;
}

}  // namespace dunelark
