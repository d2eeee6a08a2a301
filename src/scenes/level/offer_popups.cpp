/*
 * Builds three popups that offer a booster when a level is about to be lost: more customers, more
 * time and a second chance. AddGoods and AddTerms work on StockOffer, the type the three have in
 * common, and fill in its picture, stock, text and buttons. AddRescue puts these together for the
 * first two, and AddSecondChance does so with its own picture row. No click is connected here; the
 * buttons are passed on through the offer's fields.
 */
#include "level/rescue_offer.h"
#include "level/ui_chance_handle.h"
#include "scenes/kit/kit.h"
#include "scenes/level/level_screens.h"

namespace dunelark {
namespace {

constexpr Vec2 kPanelSize{660, 520};
constexpr Vec2 kPanelPlace{0, -16};

// The booster on offer, with the player's stock of it.
void AddGoods(Object& parent, StockOffer& offer, engine::Sprite picture, Vec2 at) {
    // Drawn before the badge, which sits at its lower right and shows the stock.
    AddShowpiece(parent, std::move(picture), at);
    Object& badge = kit::Icon(parent, "ui/round-red", at + Vec2{64, -52}, 54).object();
    offer.txtQuanity = kit::Label(badge, "", {0, 2}, {46, 40}, kit::kLabel.Sized(20));
}

// All that lies under the picture: the sentence and the ways to answer. Returns the title.
engine::Text& AddTerms(Object& panel, StockOffer& offer, std::string title) {
    // The four buttons share one row but not four places: accepting and buying three both stand in
    // the middle. Accepting is 320 wide and reaches into the side buttons as well, so it has to be
    // shown without them.
    constexpr float kButtonsY = -166;
    AddChefBeside(panel, "waiting");
    PerchLark(panel, "hop");
    // Returned for an offer whose title is set later; the rescue offers pass theirs in and ignore
    // the result.
    engine::Text& ribbon = kit::Ribbon(panel, std::move(title));
    offer.btnClose = kit::CloseButton(panel, "offer/close");
    kit::Box(panel, "ui/well", {0, -62}, {540, 92});
    offer.txtContent = kit::Label(panel, "", {0, -62}, {504, 78}, kit::kBody);

    offer.btnOK =
        kit::TextButton(panel, "offer/accept", "offer.use", {0, kButtonsY}, kit::Tone::Green, {320, 76}).button;
    offer.btnWatch =
        kit::IconButton(panel, "offer/watch", "icons/video", "offer.free", {-140, kButtonsY}, kit::Tone::Blue).button;
    const auto one = kit::IconButton(panel, "offer/buy", "icons/gem", "", {140, kButtonsY});
    offer.btnBuy1 = one.button;
    offer.txtPrice1 = one.label;
    const auto three = kit::IconButton(panel, "offer/buy-three", "icons/gem", "", {0, kButtonsY}, kit::Tone::Gold);
    offer.btnBuy3 = three.button;
    offer.txtPrice3 = three.label;
    return ribbon;
}

// Offer has to be a component that converts to StockOffer and has the Option1, Option2, slideBar
// and txtSoClose fields set below.
template <class Offer>
Offer& AddRescue(Object& parent, std::string name, std::string title, engine::Sprite picture, int extra) {
    auto [root, panel, overlay, popup] = kit::PanelPopup(parent, std::move(name), kPanelSize);
    Offer& offer = root.template Add<Offer>();
    panel.At(kPanelPlace);

    // The goods and the progress lie in groups of their own over the same part of the panel, so
    // the offer can swap one for the other.
    offer.Option1 = kit::Group(panel, "goods");
    AddGoods(*offer.Option1, offer, std::move(picture), {0, 46});
    // An extra of 3 would read "+3". The number comes from the caller.
    kit::Label(*offer.Option1, "", {-160, 50}, {140, 80}, kit::kAmount.Sized(58)).SetText("+" + std::to_string(extra));
    offer.Option2 = kit::Group(panel, "progress", {0, 8});
    offer.slideBar = kit::ProgressBar(*offer.Option2, {0, 0}, {400, 24});
    // Hangs on the panel and not on either group, so it is switched separately.
    offer.txtSoClose = kit::Label(panel, "offer.so-close", {180, 130}, {190, 50}).object();
    AddTerms(panel, offer, std::move(title));
    return offer;
}

}  // namespace

NeedBuyCus& AddCustomersOffer(Object& parent) {
    // The amount shown is the constant of RescueOffer, so the popup's promise changes with it.
    return AddRescue<NeedBuyCus>(parent, "more-customers", "Boost9", "icons/boost-customers",
                                 RescueOffer::kExtraCustomers);
}

NeedBuyTimes& AddSecondsOffer(Object& parent) {
    return AddRescue<NeedBuyTimes>(parent, "more-time", "Boost8", "icons/boost-seconds", RescueOffer::kExtraSeconds);
}

UIChanceHandle& AddSecondChance(Object& parent) {
    auto [root, panel, overlay, popup] = kit::PanelPopup(parent, "second-chance", kPanelSize);
    UIChanceHandle& chance = root.Add<UIChanceHandle>();
    panel.At(kPanelPlace);

    // The goods go straight onto the panel, as this offer has no second view to swap them with.
    AddGoods(panel, chance, "icons/boost-chance", {104, 84});
    // Starts empty, and the arrow after it leads from this picture to the booster on the right.
    chance.imgIcon = kit::Icon(panel, {}, {-150, 84}, 124);
    kit::Picture(panel, "ui/arrow", {-34, 84}).object().Scaled(0.7f).rotation = 90;
    // The title is empty here, so the ribbon is kept for the offer to fill.
    chance.txtTitle = AddTerms(panel, chance, "");
    return chance;
}

}  // namespace dunelark
