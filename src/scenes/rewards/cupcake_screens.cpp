/*
 * Builds the cupcake truck on the map, its four popups, and the button for using cupcakes in a
 * level. BuildCupcakeTruck creates one UICupcakeBtnHandle, here called Truck, and the Add
 * functions fill in its references. Its parts are spread over the top bar's shortcut, the truck's
 * picture and the popup layer, so the top bar and the picture must exist beforehand. Most clicks
 * return to that one component, while the plain closing buttons go to a handler on the popup's own
 * root.
 */
#include "scenes/rewards/rewards.h"

#include "effects/button_feedback.h"
#include "map/top_bar_map.h"
#include "map/ui_cupcake_btn_handle.h"
#include "map/ui_gameplay_cupcake_btn_handle.h"
#include "scenes/kit/kit.h"
#include "scenes/layers.h"
#include "scenes/map/map_scene.h"

namespace dunelark {

using Truck = UICupcakeBtnHandle;

namespace {

constexpr float kButtonY = -132;

// Dresses an object that the caller has made. The truck and the level button both store this
// function, so their flying cupcakes look the same.
void BuildFlyingCupcake(Object& cupcake) {
    cupcake.Sized({64, 64}).Add<engine::Image>("icons/cupcake");
}

// Makes the frame shared by the truck's popups. `name` also prefixes the close button, as in
// "delivery/close". The closing handler is added to the popup's root, where AddWarnings looks it
// up again.
kit::PopupParts AddPanel(MapScene& map, const std::string& name, std::string title) {
    const kit::PopupParts parts = kit::PanelPopup(map.popups, name, {600, 450});
    kit::Ribbon(parts.panel, std::move(title));
    kit::CloseButton(parts.panel, name + "/close")
        .onClick.Connect(parts.root.Add<UICupcakePopupEffectHandle>(), &UICupcakePopupEffectHandle::Close);
    return parts;
}

void AddStock(Truck& truck, Object& shortcut) {
    truck.cupcakeNavBtn = shortcut;
    // The shortcut must already have a child named "cupcake". Both fields refer to that one
    // object, so a change made through one is seen through the other.
    truck.navBtnAnimateImg = truck.cupcakeDisplayImg = shortcut.Find("cupcake");
    truck.imgLock = kit::Icon(shortcut, "icons/lock", {28, 26}, 38).object();
    truck.cupcakeDisplayTxt = kit::Badge(shortcut, {30, 30});
    // The badge's text sits on its background, so the parent is what must be switched to show or
    // hide the whole badge.
    truck.cupcakeNumBG = truck.cupcakeDisplayTxt->object().Parent();
}

// Puts two sets of controls above the truck under one group, cupcakeHouse: a bubble for
// collecting, and a row for the time of waiting. They overlap in height, so they are meant to take
// turns.
void AddControls(Truck& truck, Object& picture) {
    Object& house = kit::Group(picture, "controls");
    truck.cupcakeHouse = house;

    engine::Button& collect = kit::BareButton(house, "truck/collect", {-74, 118}, {132, 84});
    // The button has no picture of its own. The bubble is its child and has the same 132 by 84
    // size, so what the player sees matches what answers a tap.
    Object& bubble = kit::Box(collect.object(), "ui/bubble", {0, 0}, {132, 84}).object();
    kit::Picture(bubble, "ui/bubble-tail", {14, -48});
    kit::Icon(bubble, "icons/cupcake", {-27, 2}, 60);
    truck.notifyCupcakeNumberTxt = kit::Label(bubble, "", {28, 0}, {58, 40}, kit::kAmount.Sized(28));
    bubble.Add<ZoomBtn>();
    collect.onClick.Connect(truck, &Truck::onReceiveCupcakeBtnClick);
    truck.cupcakeNotifyBtn = collect.object();

    Object& waiting = kit::Group(house, "waiting", {0, 158});
    const kit::PricedButton hurry =
        kit::IconButton(waiting, "truck/hurry", "icons/clock", "", {-38, 0}, kit::Tone::Blue, {204, 72});
    hurry.button.onClick.Connect(truck, &Truck::OnDeliveryNowBtnClick);
    truck.deliveryCountdownTxt = hurry.label;
    engine::Button& upgrade = kit::RoundButton(waiting, "truck/upgrade", "icons/upgrade", {104, 0}, kit::Tone::Green);
    upgrade.onClick.Connect(truck, &Truck::OnUpgradeBtnClick);
    truck.upgradeBtn = upgrade.object();
    // This is the whole waiting group, not just the hurry button, so switching it off takes the
    // upgrade button with it.
    truck.deliveryNowBtn = waiting;
}

void AddDeliveryPanel(Truck& truck, MapScene& map) {
    const kit::PopupParts parts = AddPanel(map, "delivery", "truck.delivery");
    kit::Rays(parts.panel, {-140, 72}, 220);
    kit::Icon(parts.panel, "map/truck", {-140, 76}, 190);
    truck.IndextCupcakeText = kit::Amount(parts.panel, "icons/cupcake", {104, 112}, {250, 66}).value;
    truck.deliveryContentTxt = kit::Amount(parts.panel, "icons/clock", {104, 38}, {250, 66}).value;
    kit::Label(parts.panel, "truck.hurry", {0, -48}, {490, 64}, kit::kBody);
    const kit::PricedButton buy =
        kit::IconButton(parts.panel, "delivery/buy", "icons/gem", "", {0, kButtonY}, kit::Tone::Green, {190, 76});
    buy.button.onClick.Connect(truck, &Truck::OnBuyDeliveryBtnClick);
    truck.buyDeliveryTxt = buy.label;
    // The truck keeps the popup's root, not its panel, so that switching it covers everything that
    // belongs to the popup.
    truck.cupcakeDeliveryPanel = parts.root;
}

void AddUpgradePanel(Truck& truck, MapScene& map) {
    const kit::PopupParts parts = AddPanel(map, "truck-upgrade", "truck.upgrade");
    kit::Label(parts.panel, "truck.each-delivery", {-110, 122}, {270, 60}, kit::kBody);
    truck.upgradeCurrentReceiveNumberTxt = kit::Amount(parts.panel, "icons/cupcake", {140, 122}, {190, 70}).value;

    kit::Box(parts.panel, "ui/well", {0, -4}, {500, 156});
    // Positions and sizes inside the gauge are multiplied by 1.3. The bar, 302 wide, takes up
    // about 393 and still fits the well of 500.
    Object& gauge = kit::Group(parts.panel, "gauge", {-20, 0}).Scaled(1.3f);
    truck.upgradeLevelProgressBar = kit::ProgressBar(gauge, {17, -8}, {302, 24}, "ui/bar-gold");
    truck.upgradeCreamIconImg = kit::Icon(gauge, "map/truck", {0, 28}, 72).object();
    truck.upgradeIncreaseNumberTxt = kit::Label(kit::Group(gauge, "gain", {16, -42}), "", {0, 0}, {90, 30},
                                                kit::kLabel.Sized(24).Filled(kit::kGreen));

    const kit::PricedButton buy =
        kit::IconButton(parts.panel, "truck-upgrade/buy", "icons/gem", "", {0, kButtonY}, kit::Tone::Green, {210, 76});
    buy.button.onClick.Connect(truck, &Truck::OnUpgradeAcceptBtnClick);
    truck.upgradeAcceptTxt = buy.label;
    truck.cupcakeUpgradePanel = parts.root;
}

void AddWarnings(Truck& truck, MapScene& map) {
    const kit::PopupParts full = AddPanel(map, "truck-full", "truck.full");
    kit::Rays(full.panel, {0, 80}, 220);
    // The middle cupcake comes last so that it lies in front. It reaches 68 to each side, while
    // the outer ones begin 60 from the centre, so they overlap by 8.
    for (float x : {-110.f, 110.f, 0.f}) kit::Icon(full.panel, "icons/cupcake", {x, 88}, x == 0 ? 136 : 100);
    kit::Label(full.panel, "truck.full-text", {0, -34}, {490, 96}, kit::kBody);
    // OK just closes this popup, through the handler that AddPanel put on the root. The lookup is
    // dereferenced unchecked, so AddPanel must go on adding it.
    kit::TextButton(full.panel, "truck-full/ok", "reward.ok", {0, kButtonY})
        .button.onClick.Connect(*full.root.Get<UICupcakePopupEffectHandle>(), &UICupcakePopupEffectHandle::Close);
    truck.fullCupcakeWarningPanel = full.root;

    const kit::PopupParts near = AddPanel(map, "truck-nearly-full", "truck.nearly-full");
    truck.nearFullProgressBar = kit::ProgressBar(near.panel, {40, 92}, {360, 36}, "ui/bar-gold");
    // Created after the bar and at the same spot, so the text reads on top of it.
    truck.nearFullProgressTxt = kit::Label(near.panel, "", {40, 92}, {200, 32}, kit::kLabel.Sized(24));
    kit::Icon(near.panel, "icons/cupcake", {-170, 100}, 110);
    truck.nearFullContentTxt = kit::Label(near.panel, "", {0, -22}, {504, 64}, kit::kBody);
    // Unlike OK on the full warning, this button reports to the truck, since it claims cupcakes as
    // well as answering the warning.
    kit::TextButton(near.panel, "truck-nearly-full/take", "reward.claim", {0, kButtonY})
        .button.onClick.Connect(truck, &Truck::onNearFullClaimButtonClick);
    truck.nearFullWarningPanel = near.root;
}

}  // namespace

void BuildCupcakeTruck(MapScene& map) {
    Object& root = kit::Layer(map.canvas, "truck", layers::kHud, 5);
    auto& truck = root.Add<Truck>();
    truck.canvas = root;
    truck.flyingCupcake = BuildFlyingCupcake;
    AddStock(truck, *map.topBar->btnCupCakeNav);
    AddControls(truck, *map.truck);
    AddDeliveryPanel(truck, map);
    AddUpgradePanel(truck, map);
    AddWarnings(truck, map);
}

// Returns a root that holds both the button and the layer for flying cupcakes, so the caller can
// switch the two together.
Object& AddCupcakeButton(Object& parent) {
    Object& root = parent.AddChild("cupcakes").Stretched();
    auto& handle = root.Add<UIGameplayCupcakeBtnHandle>();
    // It stays with the kitchen: on a long screen the boosters at the edge grow inwards.
    handle.useCupcakeBtn = kit::SideButton(root, "hud/cupcake", "icons/cupcake", "", {490, 110});
    handle.useCupcakeBtn->onClick.Connect(handle, &UIGameplayCupcakeBtnHandle::OnUseCupcakeBtnClick);
    handle.cupcakeNumberTxt = kit::Badge(handle.useCupcakeBtn->object(), {-28, -26});
    handle.flyingCupcake = BuildFlyingCupcake;
    // The flights get a layer of their own at the effects level, apart from the button they belong
    // to.
    handle.canvas = kit::Layer(root, "flights", layers::kEffects);
    return root;
}

}  // namespace dunelark
