/*
 * Fills the bar along the top of the map and binds its parts to TopBarMap, whose methods answer
 * the clicks. AddHearts and AddWallet build their counters through AddPurse, which places them
 * from the left edge, while AddCornerButton counts from the right edge with negative x.
 * BuildTopBarMap also hangs the shop and upgrade buttons and the hidden sale timer into the side
 * rows that the scene already holds.
 */
#include "engine/ui/canvas.h"
#include "map/top_bar_map.h"
#include "map/ui_map_handle.h"
#include "scenes/kit/kit.h"
#include "scenes/layers.h"
#include "scenes/map/map_screens.h"

namespace dunelark {

namespace Anchor = engine::Anchor;

namespace {

constexpr float kRowY = -40, kCounterWidth = 200;

struct Purse {
    kit::CounterParts counter;
    engine::Button& plus;
};

// The calls below step x by 238, which leaves 38 between counters 200 wide. The plus ends up 200 /
// 2 - 22 = 78 to the right of the counter's middle, with a touch area of 72 around a disc drawn 50
// wide.
Purse AddPurse(Object& bar, const std::string& name, engine::Sprite icon, float x) {
    const kit::CounterParts counter = kit::Counter(bar, name, std::move(icon), {x, kRowY}, kCounterWidth);
    counter.root.Anchored(Anchor::Left);
    counter.value.object().At({-2, 0}).Sized({104, 40});
    engine::Button& plus = kit::BareButton(counter.root, "add", {kCounterWidth / 2 - 22, 0}, {72, 72});
    kit::Icon(kit::Icon(plus.object(), "ui/round-green", {0, -1}, 50).object(), "icons/plus", {0, 1}, 30);
    return {counter, plus};
}

// Off until the counter has to show above a popup.
engine::Canvas& AddLift(Object& counter) {
    auto& canvas = counter.Add<engine::Canvas>(layers::kPopups, 40);
    canvas.SetEnabled(false);
    return canvas;
}

void AddHearts(TopBarMap& bar) {
    const auto [counter, plus] = AddPurse(bar.object(), "map/hearts", "icons/heart", 134);
    bar.iconHeart = counter.icon;
    bar.sprHeart = "icons/heart";
    bar.sprHeartInfinity = "icons/heart-infinite";
    // The counter's own figure shows the time here, so the number of hearts gets a separate label
    // on the icon.
    counter.value.object().name = "time";
    bar.txtTimeHeart = counter.value;
    bar.txtHeart = kit::Label(counter.icon.object(), "", {0, 2}, {40, 36}, kit::kLabel.Sized(26));
    bar.txtHeart->object().name = "count";
    bar.btnAddHeart = plus;
    bar.btnHeart = counter.root.Add<engine::Button>();
    // The whole counter is a button besides its plus, and must not look faded when that button is
    // off.
    bar.btnHeart->dimsWhenOff = false;
    bar.btnHeart->onClick.Connect(bar, &TopBarMap::BuyHeart);
    plus.onClick.Connect(bar, &TopBarMap::BuyHeart);
}

void AddWallet(TopBarMap& bar) {
    const Purse coins = AddPurse(bar.object(), "map/coins", "icons/coin", 372);
    bar.imgCoins = coins.counter.icon;
    bar.txtCoins = coins.counter.value;
    bar._canvasCoins = AddLift(coins.counter.root);
    coins.plus.onClick.Connect(bar, &TopBarMap::BuyCoins);

    const Purse gems = AddPurse(bar.object(), "map/gems", "icons/gem", 610);
    bar.imgGems = gems.counter.icon;
    bar.txtGems = gems.counter.value;
    bar._canvasGems = AddLift(gems.counter.root);
    gems.plus.onClick.Connect(bar, &TopBarMap::BuyGems);
}

Object& AddCornerButton(TopBarMap& bar, std::string name, engine::Sprite icon, float x, void (TopBarMap::*act)()) {
    engine::Button& button = kit::RoundButton(bar.object(), std::move(name), std::move(icon), {x, kRowY - 2});
    button.onClick.Connect(bar, act);
    return button.object().Anchored(Anchor::Right);
}

// The plus, as on the counters, says that boosters are bought here.
void AddBoosterButton(TopBarMap& bar) {
    Object& button = AddCornerButton(bar, "map/boosters", "icons/boost-speed", -218, &TopBarMap::BuyBosster);
    kit::Icon(kit::Icon(button, "ui/round-green", {22, -22}, 30).object(), "icons/plus", {0, 1}, 18);
}

}  // namespace

void BuildTopBarMap(MapScene& map) {
    // The bar rests at y 360 of its parent, which is to be the top of any screen.
    constexpr float kRestY = 360;
    // The rail's -360 and the bar's 360 cancel out, so the bar lies at the top edge of the screen
    // while its own y reads 360 at rest.
    Object& rail = kit::Group(map.hud, "top", {0, -kRestY});
    rail.anchorMin = Anchor::TopLeft;
    rail.anchorMax = Anchor::TopRight;
    auto& bar = kit::Group(rail, "bar").Stretched().At({0, kRestY}).Add<TopBarMap>();
    map.topBar = bar;

    AddHearts(bar);
    AddWallet(bar);
    AddCornerButton(bar, "map/settings", "icons/settings", -50, &TopBarMap::ShowSetting);
    bar.moreBtn = AddCornerButton(bar, "map/more", "icons/phone", -134, &TopBarMap::ShowMorgame);
    AddBoosterButton(bar);

    // Calls the same method as the plus on the coins counter.
    kit::SideButton(map.left, "map/shop", "icons/shop", "map.shop", side_place::kShop)
        .onClick.Connect(bar, &TopBarMap::BuyCoins);
    map.hub.btnUpgradeCurrent =
        kit::SideButton(map.left, "map/upgrade", "icons/upgrade", "result.upgrade", side_place::kUpgrade);

    // Hidden, since no offer is on sale from the map.
    Object& sale = kit::Group(map.right, "sale", side_place::kOffer).Hidden();
    map.hub.text_timer_sale = kit::Label(sale, "", {0, 0}, {110, 30}, kit::kLabel.Sized(20));
}

}  // namespace dunelark
