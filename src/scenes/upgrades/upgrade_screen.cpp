/*
 * Assembles the upgrade popup of one restaurant: the frame, the list of items, the detail card and
 * the wallet. The UpgradeScreen component comes first, for AddUpgradeList reads its catalogue and
 * stores parts in it. AddRules picks its subclass, and the detail card is tied to it once both
 * exist.
 */
#include "upgrades/upgrade_screen.h"

#include "core/game_test_setting.h"
#include "scenes/kit/kit.h"
#include "scenes/upgrades/upgrade_screens.h"
#include "upgrades/info_upgrade.h"
#include "upgrades/ui_reward_handle.h"

namespace dunelark {
namespace {

// Indexed by restaurant - 1, so the order must follow the restaurant ids, and an id must be from 1
// to 4 even though AddRules has a default.
constexpr const char* kTitles[] = {"upgrade.title-burger", "upgrade.title-bbq", "upgrade.title-seafood",
                                   "upgrade.title-steakhouse"};

UpgradeScreen& AddRules(Object& root, int restaurant) {
    switch (restaurant) {
        case kBbqRestaurant: return root.Add<UIUpgradeBBQ>();
        case kSeafoodRestaurant: return root.Add<UIUpgradeSeafood>();
        case kSteakHouseRestaurant: return root.Add<UIUpgradeSteakHouse>();
        default: return root.Add<UIUpgradeHandle>();
    }
}

void AddWallet(Object& frame, UpgradeScreen& screen) {
    Object& bar = kit::Group(frame, "wallet");
    screen._topbar = bar;
    kit::Box(bar, "ui/toast", {-430, 0}, {376, 72});
    const auto addPurse = [&bar](std::string name, engine::Sprite icon, float x, float digitsWidth) -> engine::Text& {
        Object& purse = kit::Group(bar, std::move(name), {x, 2});
        kit::Icon(purse, std::move(icon), {0, 0}, 56);
        // Adding half the width keeps the left edge at 30 however wide the digits are: the centre
        // is 30 + 62 = 92 for coins and 30 + 45 = 75 for gems.
        return kit::Label(purse, "", {30 + digitsWidth / 2, 0}, {digitsWidth, 40}, kit::kLabel.Sized(27));
    };
    screen.txtCoins = addPurse("upgrade/coins", "icons/coin", -580, 124);
    screen.txtGems = addPurse("upgrade/gems", "icons/gem", -384, 90);
    screen.txtCoins->SetNumber(0);
    screen.txtGems->SetNumber(0);
}

}  // namespace

Object& AddUpgradeScreen(Object& popups, int restaurant) {
    auto [root, panel, overlay, popup] = kit::BarePopup(popups, "upgrades");
    UpgradeScreen& screen = AddRules(root, restaurant);
    screen.frame = kit::Group(root, "frame");
    panel.SetParent(*screen.frame);
    screen.imgBG = kit::Group(panel, "body");

    Object& sheet = kit::Box(*screen.imgBG, "ui/panel", {0, 26}, {1280, 640}).object();
    AddUpgradeList(sheet, screen, {-222, -14});
    screen.info = AddUpgradeDetail(sheet, {382, -14});
    screen.info->screen = screen;
    kit::Figure(sheet, "lark", "idle", {440, 312}, 1.1f);
    kit::Ribbon(sheet, kTitles[restaurant - 1], 520);
    kit::CloseButton(sheet, "upgrade/close").onClick.Connect(screen, &UpgradeScreen::OnClickCloseButton);

    // Must come after AddUpgradeList, which fills the gifts. The chest hangs from the root,
    // outside the frame.
    if (!screen.gifts.empty()) screen.uiRewardHandle = AddRewardChest(root);
    AddWallet(*screen.frame, screen);
    return root;
}

}  // namespace dunelark
