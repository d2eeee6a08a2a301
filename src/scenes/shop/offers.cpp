// The popups that would sell for money. Nothing opens them while there is no store.
#include "scenes/kit/staging.h"
#include "scenes/shop/shop_screens.h"
#include "shop/iap_manager_starter_pack.h"
#include "shop/ui_special_offer_handle.h"

namespace dunelark {
namespace {

// Both offers use this size: the starter pack for its whole popup panel, the special offer for the
// box it draws itself.
constexpr Vec2 kOfferPanel{820, 500};

// Builds the buy button and stores it with its two price texts on the offer. The button's own
// label becomes the main price, and a smaller pink line below it takes the sale cost.
void AddPrice(TimedOffer& offer, Object& panel, const std::string& name, Vec2 at) {
    const kit::LabelledButton buy =
        kit::TextButton(panel, name + "/buy", "outfit.buy", at, kit::Tone::Green, {270, 92});
    offer.btnBuy = buy.button;
    Object& price = kit::Group(buy.button.object(), "price", {0, -13});
    // The label moves from the button into the price group, so both price lines share one parent
    // and can be moved or scaled as a pair.
    buy.label.object().Sized({220, 44}).SetParent(price);
    offer.startPackPrice = buy.label;
    offer.txtSaleCost = kit::Label(price, "", {0, -8}, {220, 24}, kit::kLabel.Sized(19).Filled(kit::kPink));
}

// Lays out what the two offers have in common. The name does double duty: "starter-pack" yields
// the button names "starter-pack/buy", "starter-pack/timer" and "starter-pack/close" as well as
// the ribbon term "shop.starter-pack", so changing it means changing the text term too.
void FillOffer(TimedOffer& offer, Object& panel, const std::string& name, engine::Sprite picture) {
    AddShine(panel, {-170, 30}, 380);
    Bob(kit::Icon(panel, std::move(picture), {-170, 36}, 380).object());
    kit::Label(panel, "shop.once", {190, 140}, {300, 64}, kit::kBody.Sized(24));
    offer.coinReward = kit::Amount(panel, "icons/coin", {190, 58}, {270, 76}).value;
    offer.gemReward = kit::Amount(panel, "icons/gem", {190, -30}, {270, 76}).value;
    AddPrice(offer, panel, name, {190, -140});

    // Two parts are kept: the root, which stands for the whole counter with its clock, and the
    // value, which is just the time text.
    const kit::CounterParts timer = kit::Counter(panel, name + "/timer", "icons/clock", {-160, -150}, 230);
    offer.countDown = timer.root;
    offer.txtTimer = timer.value;
    kit::Ribbon(panel, "shop." + name, 520);
    kit::CloseButton(panel, name + "/close").onClick.Connect(offer, &TimedOffer::Close);
}

}  // namespace

Object& AddStarterPack(Object& popups) {
    const kit::PopupParts parts = kit::PanelPopup(popups, "starter-pack", kOfferPanel);
    FillOffer(parts.root.Add<IAPManagerStarterPack>(), parts.panel, "starter-pack", "shop/starter");
    return parts.root;
}

Object& AddSpecialOffer(Object& popups) {
    const kit::PopupParts parts = kit::BarePopup(popups, "special-offer");
    auto& offer = parts.root.Add<UISpecialOfferHandle>();
    // Unlike the starter pack, this popup comes without a panel, so the offer supplies one. It has
    // to be stored before the next line, which dereferences it as the parent for everything else.
    offer.imgBG = kit::Box(parts.panel, "ui/panel", {0, 20}, kOfferPanel).object();
    FillOffer(offer, *offer.imgBG, "special-offer", "shop/special");
    return parts.root;
}

Object& AddNoAdsPopup(Object& popups) {
    const kit::PopupParts parts = kit::PanelPopup(popups, "no-ads", {640, 480});
    auto& popup = parts.root.Add<NoAdsPopup>();
    AddShine(parts.panel, {0, 86}, 260);
    // The glow, the video icon and the forbidden sign share one centre and are added from back to
    // front, so the sign crosses out the icon.
    kit::Icon(parts.panel, "icons/video", {0, 86}, 100);
    kit::Picture(parts.panel, "shop/forbidden", {0, 86});
    kit::Ribbon(parts.panel, "shop.no-ads");
    kit::Label(parts.panel, "shop.no-ads-words", {0, -46}, {530, 80}, kit::kBody);
    kit::TextButton(parts.panel, "no-ads/restore", "settings.restore", {-135, -144}, kit::Tone::Blue)
        .button.onClick.Connect(popup, &NoAdsPopup::RestoreNoAds);
    kit::TextButton(parts.panel, "no-ads/buy", "outfit.buy", {135, -144})
        .button.onClick.Connect(popup, &NoAdsPopup::BuyNoAds);
    kit::CloseButton(parts.panel, "no-ads/close").onClick.Connect(popup, &NoAdsPopup::ClosedPopup);
    kit::AddClicks(parts.panel, {"no-ads/restore", "no-ads/buy"});
    return parts.root;
}

Object& AddBuyFailPopup(Object& popups) {
    const kit::PopupParts parts = kit::PanelPopup(popups, "buy-fail", {600, 430});
    auto& popup = parts.root.Add<BuyFailPopup>();
    kit::Icon(parts.panel, "icons/warning", {0, 80}, 120);
    kit::Ribbon(parts.panel, "Warning");
    // The message starts empty and is kept on the popup, so one popup can serve different
    // failures.
    popup.text = kit::Label(parts.panel, "", {0, -26}, {490, 70}, kit::kBody);
    kit::TextButton(parts.panel, "buy-fail/ok", "reward.ok", {0, -120})
        .button.onClick.Connect(popup, &BuyFailPopup::ClosedPopup);
    return parts.root;
}

}  // namespace dunelark
