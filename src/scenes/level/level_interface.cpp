/*
 * Assembles the interface that lies over a kitchen and links it to the hub, a UIGamePlayHandle
 * that holds the popups and covers. The tools, the heads-up bar, the announcements and the popups
 * get canvas layers of their own, so their stacking does not hang on the order of creation alone.
 * The booster bar is made before the popups because it needs the purchase popup, and the goal
 * banner before the arrival cover, which takes it as an argument.
 */
#include "scenes/level/level_interface.h"

#include "core/process_loading.h"
#include "level/boost_gameplay.h"
#include "level/game_lost.h"
#include "level/game_win.h"
#include "level/level_controller.h"
#include "level/pause_game_controll.h"
#include "level/rescue_offer.h"
#include "level/ui_boost_info.h"
#include "level/ui_chance_handle.h"
#include "level/ui_game_play_handle.h"
#include "level/ui_goal.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/shared_sprites.h"
#include "scenes/layers.h"
#include "scenes/level/level_screens.h"
#include "scenes/services/services.h"
#include "scenes/shop/shop.h"
#include "scenes/start/loading_screen.h"
#include "scenes/upgrades/upgrades.h"

namespace dunelark {
namespace {

// On the floor before the chef, where it covers no order and no station.
constexpr Vec2 kToastPlace{0, -300};

// Later ones lie over earlier ones.
void AddPopups(Object& popups, UIGamePlayHandle& hub, BoostGameplay& boosters) {
    // This one belongs to the booster bar and not to the hub.
    boosters.popupInfoBoost = AddBoosterPurchase(popups);
    hub.needBuyCus = AddCustomersOffer(popups);
    hub.needBuyTimes = AddSecondsOffer(popups);
    hub.uiChanceHandle = AddSecondChance(popups);
    hub.gameWin = AddWinPopup(popups);
    hub.gameLost = AddLosePopup(popups);
    hub.gamePause = AddPausePopup(popups);
    AddUpgrades(popups, hub);
    AddShop(popups, hub);
}

}  // namespace

void AddLevelInterface(Object& canvas, LevelController& controller, const KitchenLandmarks& landmarks) {
    UIGamePlayHandle& hub = canvas.AddChild("hub").Add<UIGamePlayHandle>();
    AddSpriteHolders(canvas);

    // A tutorial's panels cover these, and leave the heads-up bar free.
    Object& tools = kit::Layer(canvas, "tools", layers::kEffects, -1);
    BoostGameplay& boosters = AddBoosterBar(tools);
    // The tools layer goes along as the place for the shop buttons, so it has to exist first.
    AddHeadsUpBar(kit::Layer(canvas, "hud", layers::kHud), tools, landmarks);

    Object& stage = kit::Layer(canvas, "announcements", layers::kHud, 10);
    // Made before the cheer and the banner, so that it lies behind them while still lying over the
    // heads-up bar.
    controller.LockClick = kit::Blocker(stage);
    controller.starWin = AddWinCheer(stage);
    UIGoal& goal = AddGoalBanner(stage);

    hub.canvas = kit::Layer(canvas, "popups", layers::kPopups);
    AddPopups(*hub.canvas, hub, boosters);
    // Order 10 in the popups' own layer keeps a notice readable over an open popup.
    hub.uiWarningHandle = kit::Toast(kit::Layer(canvas, "notices", layers::kPopups, 10), kToastPlace);
    hub.LoadingOut = BuildArrivalCover(canvas, goal.object()).object();
    hub.loading = BuildLoadingScreen(canvas, LoadingPlace::Kitchen);
    // Comes last, when the hub's popups and covers have been set.
    AddServiceScreens(hub);
}

}  // namespace dunelark
