/*
 * Builds the column of booster buttons at the top right of a level and the popup that sells
 * boosters. The functions here make the widgets and store them in BoostGameplay or UIBoostInfo,
 * which answer the clicks. Texts and pictures left empty are for those components to fill. The two
 * halves meet elsewhere, when the popup is assigned to the bar.
 */
#include "effects/self_destroy.h"
#include "level/boost_gameplay.h"
#include "level/ui_boost_info.h"
#include "scenes/kit/kit.h"
#include "scenes/level/level_screens.h"

namespace dunelark {
namespace {

// The bubble spans -296 to -56 across, which keeps it clear of the 80 wide button, whose left edge
// is at -40. The turned tail sits on the side that faces the button.
Object& AddLockWarning(Object& parent, int level) {
    Object& warning = kit::Group(parent, "warning", {-176, 0}).Hidden();
    kit::Box(warning, "ui/bubble", {0, 0}, {240, 68});
    kit::Picture(warning, "ui/bubble-tail", {126, 0}).object().rotation = 90;
    kit::Label(warning, "", {0, 2}, {214, 52}, kit::kBody.Sized(21)).SetTerm("booster.locked", {std::to_string(level)});
    SelfDestroy& timer = warning.Add<SelfDestroy>();
    timer.time = 1.6f;
    timer.CheckDestroy = true;
    return warning;
}

void AddSlot(BoostGameplay& bar, PlayBooster booster, std::string name) {
    constexpr Vec2 kBadge{-27, -26};
    const PlayBoosterInfo& info = PlayBoosterInfo::Of(booster);
    // Boosters count from 1 and slots from 0, so a booster of value 0 must not be passed here.
    const int index = int(booster) - 1;
    BoostGameplay::Slot& slot = bar.slots[index];

    // The index sets the place as well as the slot: the first is at -46, the second at -130, the
    // third at -214. The step of 84 leaves a gap of 4 between buttons.
    Object& place = kit::Group(*bar.rect, "slot", {-48, -46 - 84 * float(index)});
    // Added before the button, so that the light shines from behind it.
    slot.unlock = kit::Group(place, "unlock").Hidden();
    kit::Rays(*slot.unlock, {0, 0}, 190);
    kit::Sparkles(*slot.unlock, {0, 0}, {110, 110});

    slot.button = kit::BareButton(place, "booster/" + name, {0, 0}, {80, 80});
    slot.button->dimsWhenOff = false;
    // The booster is captured by value because the parameter is gone by the time of a click.
    slot.button->onClick.Connect(bar, [&bar, booster] { bar.Use(booster); });
    Object& face = slot.button->object();
    kit::Picture(face, "ui/round-gold");
    slot.icon = kit::Icon(face, info.icon, {0, 2}, 54);
    slot.lock = kit::Picture(face, "level/booster-lock").object();
    slot.badge = kit::Icon(face, "ui/badge", kBadge, 32);
    // The count and the check mark are children of the badge, so they are hidden along with it.
    slot.badge->SetActive(false);
    slot.count = kit::Label(slot.badge->object(), "", {0, 1}, {28, 26}, kit::kLabel.Sized(18));
    slot.check = kit::Icon(slot.badge->object(), "icons/check", {0, 1}, 22).object().Hidden();
    slot.warning = AddLockWarning(place, info.introLevel);
}

}  // namespace

BoostGameplay& AddBoosterBar(Object& parent) {
    Object& corner = kit::Group(parent, "boosters", {0, -80}).Anchored(engine::Anchor::TopRight);
    BoostGameplay& bar = corner.Add<BoostGameplay>();
    // Must be set before the first AddSlot, which hangs its slot on this column.
    bar.rect = kit::Group(corner, "column");
    AddSlot(bar, PlayBooster::Speed, "speed");
    AddSlot(bar, PlayBooster::Patience, "patience");
    AddSlot(bar, PlayBooster::FastCook, "fast-cook");
    return bar;
}

UIBoostInfo& AddBoosterPurchase(Object& parent) {
    auto [root, panel, overlay, popup] = kit::PanelPopup(parent, "booster-offer", {660, 520});
    UIBoostInfo& info = root.Add<UIBoostInfo>();
    panel.At({0, -16});

    info.ImgBoost = AddShowpiece(panel, {}, {0, 84});
    PerchLark(panel, "idle");
    info.txtBoostName = kit::Ribbon(panel, "");
    kit::CloseButton(panel, "booster-offer/close").onClick.Connect(info, &UIBoostInfo::Close);
    kit::Box(panel, "ui/well", {0, -62}, {540, 92});
    info.txtContent = kit::Label(panel, "", {0, -62}, {504, 78}, kit::kBody);

    const auto watch =
        kit::IconButton(panel, "booster-offer/watch", "icons/video", "offer.free", {-140, -166}, kit::Tone::Blue);
    watch.button.onClick.Connect(info, &UIBoostInfo::WatchAds);
    info.btnWatchAds = watch.button;
    const auto one = kit::IconButton(panel, "booster-offer/buy", "icons/gem", "", {140, -166});
    one.button.onClick.Connect(info, &UIBoostInfo::BuyBoost1);
    info.txtBuy1 = one.label;
    // Has the same place as the watch button, so the two have to take turns. Both are stored so
    // that the popup can switch them.
    const auto three =
        kit::IconButton(panel, "booster-offer/buy-three", "icons/gem", "", {-140, -166}, kit::Tone::Gold);
    three.button.onClick.Connect(info, &UIBoostInfo::BuyBoost);
    info.btnBuy3 = three.button;
    // One label serves both fields, so the later write to either is what the player reads.
    info.txtBuy3 = info.txtPrice = three.label;
    return info;
}

}  // namespace dunelark
