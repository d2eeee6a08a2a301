/*
 * Builds the card that describes one upgrade and hands its parts to an InfoUpgrade component on
 * that card. AddUpgradeDetail lays three groups over the same showcase: a hint, a locked notice
 * and the offer, which starts hidden. AddOffer puts the offer together from the pictures, two rows
 * of figures and the purchase part. No item's data is filled in here: the empty texts and pictures
 * are left to whoever holds the InfoUpgrade. The caller must still set its screen.
 */
#include "effects/button_feedback.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/canvas.h"
#include "scenes/kit/kit.h"
#include "scenes/upgrades/upgrade_screens.h"
#include "upgrades/info_upgrade.h"

namespace dunelark {
namespace {

// Places in the card, with y growing upwards. The window, the rows and the gauge have frames of
// their own, where these do not hold.
constexpr Vec2 kShowcase{0, 140}, kNow{-122, 128}, kNext{84, 152};
constexpr Vec2 kFirstRow{0, -2}, kSecondRow{0, -72}, kPrice{0, -136}, kBuy{0, -202};

engine::Image& AddLook(Object& parent, std::string name, Vec2 at, Vec2 size) {
    engine::Image& look = kit::Group(parent, std::move(name), at).Sized(size).Add<engine::Image>();
    look.preserveAspect = true;
    return look;
}

// A picture in the showcase, and a sentence under it.
engine::Text& AddNotice(Object& view, engine::Sprite picture, std::string term) {
    kit::Icon(view, std::move(picture), kShowcase + Vec2{0, -4}, 160);
    return kit::Label(view, std::move(term), {0, -56}, {340, 110}, kit::kBody.Sized(28));
}

void AddLooks(Object& view, InfoUpgrade& info) {
    // The rays hang in the clipped window, so their 300 units are cut to its 388 by 198; the
    // pictures hang in the view and are not cut. Inside the window a place counts from kShowcase,
    // hence the subtraction: {84, 152} - {0, 140} gives {84, 12}.
    Object& window = kit::Group(view, "window", kShowcase).Sized({388, 198});
    window.Add<engine::Clip>();
    kit::Rays(window, kNext - kShowcase, 300);
    info.imgItem = AddLook(view, "upgrade/next", kNext, {190, 150});
    info.imgStarNext = kit::Box(view, {}, {kNext.x, 62}, {106, 38});
    kit::Sparkles(view, kNext, {190, 140});

    // The present look shares this group, so hiding ObjNow takes away the picture, its stars, the
    // caption and the arrow in one step and leaves the next look alone.
    Object& now = kit::Group(view, "present");
    info.ObjNow = now;
    info.imgNow = AddLook(now, "upgrade/now", kNow, {112, 96});
    info.imgStarNow = kit::Box(now, {}, {kNow.x, 62}, {78, 28});
    kit::Label(now, "upgrade.now", {kNow.x, 200}, {120, 30}, kit::kLabel.Sized(21));
    kit::Icon(now, "upgrades/arrow", {-38, 132}, 46).object().Add<ZoomBtn>();
}

// A notch for each rank. Every item has the first, so the fill spans the other two.
engine::Image& AddRankGauge(Object& row, Vec2 at) {
    constexpr Vec2 kNotch{42, 24};
    Object& gauge = kit::Group(row, "gauge", at);
    for (const float place : {0.0f, 1.0f}) kit::Box(gauge, "ui/bar-track", {place * kNotch.x, 0}, kNotch);
    kit::Box(gauge, "ui/bar-green", {-kNotch.x, 0}, kNotch);
    // Midway between the notches at 0 and 42, so at 21. The fill amount counts only those two:
    // half of it reaches the middle notch, the whole reaches the last.
    engine::Image& fill = kit::Picture(gauge, "upgrades/notches", {kNotch.x / 2, 0});
    fill.fill = engine::Image::Fill::FromLeft;
    return fill;
}

InfoUpgrade::Row AddRow(Object& view, std::string name, Vec2 at) {
    constexpr engine::TextStyle kFigure = kit::kLabel.Sized(27);
    Object& root = kit::Group(view, std::move(name), at);
    kit::Box(root, "ui/well", {0, 0}, {396, 66});
    InfoUpgrade::Row row;
    row.root = root;
    row.txtTitle = kit::Label(root, "", {-114, 13}, {136, 26}, kit::kBody.Sized(19).Aligned(engine::Align::Left));
    row.imgProgress = AddRankGauge(root, {-118, -14});
    row.imgType = kit::Icon(root, {}, {-24, 0}, 40);

    Object& change = kit::Group(root, "change");
    row.ObjInfo = change;
    row.txtCur = kit::Label(kit::Group(change, "current"), "", {18, 0}, {42, 40}, kFigure);
    kit::Icon(change, "upgrades/arrow", {52, 0}, 24);
    row.txtUp = kit::Label(kit::Group(change, "next"), "", {88, 0}, {46, 44}, kFigure.Sized(32).Filled(kit::kGold));
    row.txtGain =
        kit::Label(kit::Picture(change, "upgrades/gain", {151, 0}).object(), "", {0, 1}, {62, 30}, kFigure.Sized(20));
    // Takes up the room of the change group, 21 to 171 across against its -3 to 182, so only one
    // of them can show without overlap. It hangs from the root to stay independent of ObjInfo.
    row.txtMax = kit::Label(kit::Group(root, "maximum"), "", {96, 0}, {150, 44}, kFigure.Sized(32).Filled(kit::kGold));
    return row;
}

void AddPurchase(Object& view, InfoUpgrade& info) {
    Object& bought = kit::Group(view, "bought");
    info.ObjBought = bought;
    kit::Label(bought, "upgrade.bought", kBuy - Vec2{0, 10}, {340, 56}, kit::kLabel.Sized(38).Filled(kit::kGreen));
    for (const Vec2 place : {kNow, kNext, kBuy}) kit::StarBurst(bought, place);

    const PriceTag price = AddPriceTag(view, kPrice, 46);
    info.ObjPrice = price.root;
    info.ObjCoins = price.coins;
    info.ObjGems = price.gems;
    info.txtCoins = price.coinAmount;
    info.txtGems = price.gemAmount;

    info.btnUpgrade =
        kit::IconButton(view, "upgrade/buy", "icons/upgrade", "result.upgrade", kBuy, kit::Tone::Green, {300, 80})
            .button;
    info.btnUpgrade->onClick.Connect(info, &InfoUpgrade::OnClickUpgradeButton);
}

void AddOffer(Object& view, InfoUpgrade& info) {
    AddLooks(view, info);
    info.rows = {AddRow(view, "upgrade/row/1", kFirstRow), AddRow(view, "upgrade/row/2", kSecondRow)};
    // The note stands at kSecondRow, where the second row has just been made, so code that shows
    // the one must hide the other.
    info.ObjNote =
        kit::Label(view, "upgrade.earns-more", kSecondRow, {370, 60}, kit::kBody.Sized(19).Filled(kit::kSoftBrown))
            .object();

    info.ObjBest = kit::Group(view, "upgrade/best");
    kit::Icon(*info.ObjBest, "upgrades/best", kNow + Vec2{4, 14}, 130);
    // Scaling brings the 470 wide ribbon to about 395, inside the card's 432.
    Object& ribbon = kit::Box(*info.ObjBest, "ui/ribbon", {0, -156}, {470, 100}).object().Scaled(0.84f);
    kit::Label(ribbon, "upgrade.best", {0, 11}, {330, 54}, kit::kLabel.Sized(34));
    AddPurchase(view, info);
}

}  // namespace

InfoUpgrade& AddUpgradeDetail(Object& sheet, Vec2 at) {
    Object& card = kit::Box(sheet, "ui/card", at, {432, 516}).object();
    InfoUpgrade& info = card.Add<InfoUpgrade>();
    kit::Picture(card, "upgrades/showcase", kShowcase);

    info.ObjHint = kit::Group(card, "upgrade/hint");
    AddNotice(*info.ObjHint, "icons/upgrade", "upgrade.hint");
    info.ObjLock = kit::Group(card, "upgrade/locked");
    info.txtLock = AddNotice(*info.ObjLock, "upgrades/crate", "");
    kit::Label(*info.ObjLock, "upgrade.locked", {0, -150}, {320, 80}, kit::kBody.Sized(21).Filled(kit::kSoftBrown));
    info.ObjUnlock = kit::Group(card, "offered").Hidden();
    AddOffer(*info.ObjUnlock, info);
    return info;
}

}  // namespace dunelark
