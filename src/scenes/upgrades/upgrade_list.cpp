/*
 * Lays out the items of a restaurant's catalogue as a grid of cards in a scrolling list, with a
 * progress panel in the places they leave free. AddUpgradeList makes a card for each item id, then
 * the panel, and stores the parts in the UpgradeScreen as it goes. Each card carries an ItemHandle
 * that receives its taps. Ids count from 1, so the handle of an item is at id - 1 in
 * LstItemHandle.
 */
#include "core/game_test_setting.h"
#include "effects/button_feedback.h"
#include "engine/animation/rig.h"
#include "engine/ui/scroll_view.h"
#include "scenes/kit/kit.h"
#include "scenes/upgrades/upgrade_screens.h"
#include "upgrades/catalogue.h"
#include "upgrades/item_handle.h"
#include "upgrades/ui_reward_handle.h"
#include "upgrades/upgrade_screen.h"

namespace dunelark {
namespace {

constexpr int kColumns = 5, kRows = 3;
constexpr Vec2 kCell{148, 172}, kCard{142, 168};
constexpr Vec2 kListSize{kColumns * kCell.x + 28, kRows* kCell.y + 28};

// Turns a grid place into an offset from the list's centre, with row 0 at the top: column 0 of row
// 0 gives {-296, 172}. The column is a float because AddProgress may centre its panel between two
// columns.
Vec2 PlaceOf(float column, int row) {
    return {(column - (kColumns - 1) / 2.0f) * kCell.x, ((kRows - 1) / 2.0f - float(row)) * kCell.y};
}

void AddGoods(Object& card, ItemHandle& entry) {
    Object& goods = kit::Group(card, "goods");
    entry.objUnlockItem = goods;
    entry.imgItem = kit::Box(goods, {}, {0, 38}, {112, 78});
    entry.imgItem->preserveAspect = true;
    entry.imgStar = kit::Box(goods, {}, {0, -16}, {76, 25});
    entry.objBest = kit::Icon(goods, "upgrades/best", {-48, 58}, 52).object().Hidden();
}

ItemHandle& AddEntry(Object& list, UpgradeScreen& screen, int id) {
    // Id 7 lands in row 6 / 5 = 1 and column 6 % 5 = 1.
    const int row = (id - 1) / kColumns;
    engine::Button& button =
        kit::BareButton(list, fmt::format("upgrade/item/{}", id), PlaceOf(float((id - 1) % kColumns), row), kCard);
    Object& card = button.object();
    ItemHandle& entry = card.Add<ItemHandle>(screen.catalogue, id);
    entry.screen = screen;
    // The top row gives 1, the middle 0.5 and the bottom 0.
    entry.indexScroll = 1 - float(row) / (kRows - 1);
    button.onClick.Connect(entry, &ItemHandle::OnTap);

    kit::Box(card, "ui/card", {0, 0}, kCard);
    entry._selectEffect = kit::Figure(card, "upgrades/highlight", "animation", {0, 0});
    entry.ObjLockItem = kit::Figure(card, "upgrades/crate", "idle", {0, 37}, 0.85f);
    entry.txtUnlockAt = kit::Label(card, "", {0, -16}, {126, 26}, kit::kBody.Sized(19).Filled(kit::kRed));
    AddGoods(card, entry);
    // Two lines, so that a long name need not shrink.
    kit::Label(card, screen.catalogue[id].name, {0, -50}, {122, 44}, kit::kBody.Sized(19));

    entry.ObjRecomemend = kit::Icon(card, "upgrades/recommended", {48, 60}, 58).object().Hidden();
    entry.ObjRecomemend->Add<ZoomBtn>();
    return entry;
}

UpgradeScreen::Gift AddGift(Object& parent, UpgradeScreen& screen, int tier, Vec2 at) {
    Object& goal = kit::Icon(parent, fmt::format("rewards/chest-{}", tier), at, 62).object();
    goal.alpha = 0.8f;

    engine::Button& button = kit::BareButton(parent, fmt::format("upgrade/gift/{}", tier), at, {76, 76});
    // The tier is copied because the parameter is gone by the time of a tap; the screen must
    // outlive the handler.
    button.onClick.Connect(screen, [&screen, tier] { screen.OnClickGiftButton(tier); });
    kit::Rays(button.object(), {0, 0}, 130);
    kit::Figure(button.object(), fmt::format("chests/{}", tier), "idle", {0, 2}, 0.44f);
    kit::Badge(button.object(), {26, 26});
    return {goal, button.object(), kit::Icon(parent, "level/mark-kept", at, 44).object()};
}

// It takes the places that the items leave free in the last row.
void AddProgress(Object& list, UpgradeScreen& screen) {
    // Needs a catalogue of 10 to 14 items. With 12, three places are left: the panel is 3 * 148 -
    // 10 = 434 wide and centres on column 5 - 4 / 2 = 3, the middle one of the free columns 2, 3
    // and 4.
    const float places = float(kColumns * kRows - screen.catalogue.Count());
    const Vec2 size{places * kCell.x - 10, kCard.y - 8};
    Object& well = kit::Box(list, "ui/well", PlaceOf(kColumns - (places + 1) / 2, kRows - 1), size).object();

    Vec2 bar{0, -48};
    const float barWidth = size.x - 54;
    // This restaurant gets no gifts, and AddUpgradeScreen takes the empty list as the sign to make
    // no reward chest.
    if (screen.catalogue.restaurant == kBurgerRestaurant) {
        kit::Icon(well, "map/restaurant-burger", {-70, 22}, 116);
        kit::Label(well, "upgrade.progress", {60, 20}, {140, 80}, kit::kBody.Sized(20));
    } else {
        bar.x = -14;  // the last chest stands over its end
        for (int tier = 1; tier <= UIRewardHandle::kTiers; ++tier) {
            // With a bar of 380 the last chest is at -14 + 190 - 6 = 170, just short of the bar's
            // end at 176.
            const float share = float(tier) / UIRewardHandle::kTiers;
            screen.gifts.push_back(AddGift(well, screen, tier, {bar.x + barWidth * (share - 0.5f) - 6, 2}));
        }
        kit::Label(well, "upgrade.gifts", {0, 58}, {size.x - 16, 30}, kit::kBody.Sized(19));
    }
    screen.imgProgress = kit::ProgressBar(well, bar, {barWidth, 30}, "ui/bar-gold");
    screen.txtProgress = kit::Label(well, "", bar, {140, 28}, kit::kLabel.Sized(19));
}

}  // namespace

void AddUpgradeList(Object& sheet, UpgradeScreen& screen, Vec2 at) {
    screen._scroll = kit::ScrollList(sheet, "list", at, kListSize, kListSize);
    Object& list = *screen._scroll->content;
    for (int id = 1; id <= screen.catalogue.Count(); ++id)
        screen.LstItemHandle.emplace_back(AddEntry(list, screen, id));
    AddProgress(list, screen);
}

}  // namespace dunelark
