// The title, the map, and all that opens over them.
#include <fmt/core.h>

#include "core/game_test_constan.h"
#include "core/game_test_setting.h"
#include "core/keys.h"
#include "core/kitchen_values.h"
#include "driver/tour/guide.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/canvas.h"
#include "level/ui_game_play_handle.h"
#include "map/achievement_control.h"
#include "map/map_controller.h"
#include "map/pop_up_convert31.h"
#include "map/top_bar_map.h"
#include "map/ui_map_handle.h"
#include "services/more_games.h"
#include "services/save_gg.h"
#include "services/scene_sync_data_controller.h"
#include "services/ui_gift_code_handle.h"
#include "services/update_notices.h"
#include "shop/iap_controler.h"
#include "shop/pack_tab.h"

namespace driver::tour {

using namespace dunelark;
using Setting = GameTestSetting;
namespace Prefs = engine::Prefs;

namespace {

constexpr double kChestSeconds = 3.5;

// Asks for the instance at each call instead of keeping it, since every LoadMap loads the map
// scene anew. Call it only while the map is up.
UIMapHandle& Hub() {
    return *UIMapHandle::Instance;
}

// Shows what `open` opens, over a fresh map.
void ShowOverMap(Guide& guide, const std::string& screen, const std::function<void()>& open,
                 double afterSeconds = Guide::kSettleSeconds) {
    // A fresh map drops whatever the previous screen left open. `open` runs after it, so it may
    // use the map's own objects.
    guide.GoToMap(22);
    open();
    guide.Show(screen, afterSeconds);
}

void OpenLevel(Guide& guide, int level) {
    // The save is put one level further on, so the level opened has already been won: for 26,
    // Reach(27) gives level 26 its three stars.
    guide.GoToMap(level + 1);
    guide.Tap({fmt::format("map/level/{}", level)});
}

void Truck(Guide& guide) {
    guide.GoToMap(17);
    guide.TapAndShow("map/to-truck", "truck");
    guide.TapAndShow("truck/collect", "truck-baking", 3);
    guide.TapAndShow("truck/upgrade", "truck-upgrade");
    guide.Tap({"truck-upgrade/close"});
    guide.TapAndShow("truck/hurry", "truck-delivery");
    guide.Tap({"delivery/buy"});
    // Written straight into the save, so that the next collect finds the truck nearly full without
    // waiting for the baking.
    Prefs::SetInt(keys::kCupcakeNumber, 24);
    guide.TapAndShow("truck/collect", "truck-nearly-full");
    guide.Tap({"truck-nearly-full/take"});
    // Three hours are skipped, not waited out, so that the truck has baked on by the next collect.
    guide.game.Skip(3 * engine::DateTime::kHour);
    guide.TapAndShow("truck/collect", "truck-full");
}

void ShowUpgradesOf(Guide& guide, int restaurant, int level, const std::string& screen) {
    guide.GoToMap(level);
    // Set once the map is up and before the panel opens, as the panel shows the restaurant that is
    // current.
    Setting::IDRestaurant = restaurant;
    Hub().OnShowUpgrade();
    guide.Show(screen, 6);
}

}  // namespace

void Title(Guide& guide) {
    guide.Show("title");
    // The amount is in place before the panel is activated.
    Setting::coinThanks = 250;
    ThanksUpdate& thanks = guide.Reveal<ThanksUpdate>();
    guide.Show("title-thanks");
    // Hidden by hand, so that the update notice is not shown together with it.
    thanks.SetActive(false);
    guide.Reveal<CheckNewVersion>().ShowInfo("Dunelark 2", "+ Seafood\n+ Steak House", "no");
    guide.Show("title-update");
    guide.Tap({"update/later"});
    guide.TapAndShow("title/play", "loading", 1);
    // Waits only until the title is gone; which scene follows is left open, as the next leg loads
    // its own.
    guide.Await([&] { return guide.game.State().scene != GameTestConstan::id_start; }, "the title to go");
}

void Map(Guide& guide) {
    for (const int level : {2, 15, 28, 36, 52, 66}) {
        guide.GoToMap(level);
        // No more waiting is needed: GoToMap returns after the zoom, with popups tapped away where
        // it could.
        guide.Show(fmt::format("map-level-{}", level), 0);
    }
    // Goes on from the loop's last map, at level 66, where restaurant 3 is still locked.
    guide.TapAndShow("map/travel", "map-travel");
    guide.TapAndShow("travel/seafood", "map-seafood");
    guide.TapAndShow("map/restaurant/3", "map-locked");
    guide.Tap({"locked/ok", "map/travel"});
    guide.TapAndShow("travel/steak", "map-steak-house");
    guide.Tap({"map/travel"});
    guide.TapAndShow("travel/beyond", "map-end");

    // Reach, then the change, then LoadMap. GoToMap would call Reach again and refill the hearts.
    Guide::Reach(9);
    Prefs::SetInt(keys::kHearts, 2);
    guide.LoadMap();
    guide.TapAndShow("map/to-truck", "map-truck-locked", 0.6);
    guide.TapAndShow("map/hearts/add", "map-hearts");

    Guide::Reach(31);
    // Reach has just marked this as seen. LoadMap leaves the greeting up, where GoToMap would try
    // to close it.
    Prefs::DeleteKey(keys::kCongratulation1);
    guide.LoadMap();
    guide.Show("map-congratulation");
    guide.TapAndShow("congratulation/ok", "map-congratulation-chest", kChestSeconds);

    ShowOverMap(guide, "map-coming-soon", [] { Hub().OnInitUIComingSoon(); });
    guide.Tap({"coming-soon/email"});
    // The text has no dot after its at sign, and accepting it brings up the warning.
    guide.game.Type("lark@dune");
    guide.TapAndShow("coming-soon/accept", "map-coming-soon-warning");
    ShowOverMap(
        guide, "map-social-reward", [] { Hub().OpenRewardFB(); }, kChestSeconds);
    ShowOverMap(guide, "map-conversion", [&] { guide.Reveal<PopUpConvert31>(); });
}

void PreLevel(Guide& guide) {
    guide.GoToMap(2);
    // GoToMap stores these four keys through Reach, so they can only be deleted after it. The map
    // stays loaded, and the panel opened next finds them absent.
    for (const char* key : {keys::kUnlockNofire, keys::kUnlockTimer, keys::kUnlockPrice, keys::kTutorialUpgrade})
        Prefs::DeleteKey(key);
    guide.TapAndShow("map/level/2", "prelevel-early", 2);
    guide.TapAndShow("prelevel/booster/1", "prelevel-booster-locked", 0.6);
    OpenLevel(guide, 26);
    guide.Tap({"prelevel/booster/1"});
    guide.Show("prelevel-boosters", 2);
    guide.TapAndShow("prelevel/goal/1", "prelevel-goal", 0.6);
    OpenLevel(guide, 55);
    guide.Show("prelevel-bbq", 2);
    // Half a second catches the opening itself, before the kitchen takes over.
    guide.TapAndShow("prelevel/play", "prelevel-opening", 0.5);
    OpenLevel(guide, 72);
    guide.TapAndShow("prelevel/play", "prelevel-not-open");
}

void Rewards(Guide& guide) {
    guide.GoToMap(22);
    // Removes the record of the last login, then asks for the bonus directly. Loading the map
    // again through GoToMap could tap the popup away.
    Prefs::DeleteKey(keys::kTimeLogin);
    MapController::instance->ShowDailyBonus();
    guide.Show("daily", 1.2);
    // The first picture is taken while the bonus is still coming in; the second waits until it can
    // be claimed.
    guide.game.WaitFor("daily/claim");
    guide.Show("daily-reward");
    guide.TapAndShow("daily/claim", "wheel", 3);
    guide.TapAndShow("wheel/info", "wheel-note");
    guide.Tap({"wheel/note/ok", "wheel/spin"});
    // The claim button marks the end of the spin, so no spinning time is assumed here.
    guide.game.WaitFor("wheel/claim");
    guide.Show("wheel-prize");
    guide.TapAndShow("wheel/claim", "wheel-for-coins", 2);

    // Scored before the map is loaded again, so that the awards opened from it include these
    // points.
    AchievementControl::AddScoreAchiment(AchievementType::Type9, 50);
    AchievementControl::AddScoreAchiment(AchievementType::Type3, 1);
    guide.GoToMap(22);
    guide.TapAndShow("map/awards", "awards");
    const Vec2 middle = engine::Screen::Size() / 2.f;
    for (int page = 2; page <= 4; ++page) {
        // The factors apply to half the screen: 1.5 is 75% of its height and 0.4 is 20%, so each
        // drag covers 55% of the height.
        guide.game.Drag(middle * Vec2{1, 1.5f}, middle * Vec2{1, 0.4f}, 2);
        guide.Show(fmt::format("awards-{}", page));
    }
    Truck(guide);
}

void Upgrades(Guide& guide) {
    ShowUpgradesOf(guide, kBurgerRestaurant, 8, "upgrades-burger");
    guide.TapAndShow("upgrade/item/1", "upgrades-machine");
    guide.TapAndShow("upgrade/buy", "upgrades-bought", 0.6);
    guide.game.Wait(3);
    guide.TapAndShow("upgrade/item/8", "upgrades-locked");
    // Puts the first six products at rank 3 before the panel opens, so that item 1 is shown at its
    // best and the gift can be opened.
    for (const KitchenValue& value : KitchenValues::Of(kBbqRestaurant)) {
        if (value.item && value.product <= 6) *value.item = 3;
    }
    ShowUpgradesOf(guide, kBbqRestaurant, 60, "upgrades-bbq");
    guide.TapAndShow("upgrade/item/1", "upgrades-best");
    guide.TapAndShow("upgrade/gift/1", "upgrades-chest", kChestSeconds);
    ShowUpgradesOf(guide, kSeafoodRestaurant, 105, "upgrades-seafood");
    ShowUpgradesOf(guide, kSteakHouseRestaurant, 145, "upgrades-steak-house");

    guide.GoToMap(22);
    guide.TapAndShow("map/outfits", "outfits");
    const Vec2 middle = engine::Screen::Size() / 2.f;
    // From 80% of the width to 20%, at mid height.
    guide.game.Drag(middle * Vec2{1.6f, 1}, middle * Vec2{0.4f, 1});
    guide.Show("outfits-2");
}

void Shop(Guide& guide) {
    guide.GoToMap(12);
    guide.TapAndShow("map/shop", "shop-coins");
    guide.TapAndShow("shop/tab/boost", "shop-boosters");
    guide.TapAndShow("boosters/info/5", "shop-booster-info");
    guide.Tap({"boosters/about/close"});
    // Must follow GoToMap, which hands out 136 gems. With none left, the purchase leads to the
    // confirmation and from there to the gems.
    GameTestConstan::SetGem(0);
    guide.TapAndShow("boosters/buy/6", "shop-too-few-gems");
    guide.TapAndShow("confirm/yes", "shop-gems");
    guide.TapAndShow("shop/free", "shop-free-video");
    guide.TapAndShow("free-video/gems", "shop-video-reward", kChestSeconds);
    guide.Tap({"shop/reward/ok"});
    // Puts the count of watched videos at its limit, so that the same button now reports them used
    // up.
    Setting::WatchAdsShop = Setting::MaxWatchShop;
    guide.TapAndShow("shop/free", "shop-videos-used-up");
    guide.Tap({"free-video/ok"});
    // The free offers and the packs are separate objects, so one is hidden as the other is shown.
    IAPGems::instance->FreeObj->SetActive(false);
    IAPGems::instance->BuyList->SetActive(true);
    guide.Show("shop-packs");

    ShowOverMap(guide, "video-gift", [&] { guide.Tap({"map/video"}); });
    ShowOverMap(guide, "video-free", [] { TopBarMap::Instance->ShowPopupFree(); });
    ShowOverMap(guide, "visitor", [] { Hub()._uiCustomerAds->SetActive(true); });
    guide.TapAndShow("visitor/watch", "visitor-reward", 2);
    ShowOverMap(
        guide, "purchase", [] { IAPControler::ShowRewardBuyIAP(PACK_IAP::COMBO_PACK4); }, kChestSeconds);
    ShowOverMap(guide, "no-ads", [] { Hub().OnInitUINoAds(); });
    ShowOverMap(guide, "buy-fail", [] { Hub().OnInitUIBuyFail(); });

    // Holds pointers to members, not popups: the popups belong to the level's scene, so each is
    // looked up in the current instance after StartLevel. The first pair gives the list its type,
    // and the braces after it follow.
    for (const auto& [screen, popup] : {std::pair{"starter-pack", &UIGamePlayHandle::iapStarterPack},
                                        {"special-offer", &UIGamePlayHandle::uiSpecialOffer},
                                        {"booster-shop", &UIGamePlayHandle::BoostPopUp}}) {
        guide.StartLevel(22);
        ((*UIGamePlayHandle::Instance).*popup)->SetActive(true);
        guide.Show(screen);
    }
}

void Services(Guide& guide) {
    ShowOverMap(guide, "settings", [&] { guide.Tap({"map/settings"}); });
    guide.TapAndShow("settings/language", "languages");
    ShowOverMap(guide, "more-games", [] { TopBarMap::Instance->ShowMorgame(); });
    // Names and links are matched by position, so both lists need the same length. They are filled
    // before the panel is activated.
    Setting::LstAppName = {"Reef Racer", "Gull Golf"};
    Setting::LstLinkGoodglePlay = {"", ""};
    ShowOverMap(guide, "more-games-list", [&] { guide.Reveal<MorgameManage>(); });
    ShowOverMap(guide, "gift-code", [&] { guide.Reveal<UIGiftCodeHandle>(); });
    ShowOverMap(guide, "no-internet", [] { Hub().OnInitUINoInternet(); });

    // Plays the part of a cloud save that differs from the local one: level 40 with 3200 coins and
    // 7 gems, against level 2 with 12480 and 136 once StartLevel has run. Reach does not touch
    // these keys.
    Prefs::SetString(keys::kSyncDataCloud, R"({"PlayerCoins":"3200","PlayerGems1":"7","Levels":40})");
    Prefs::SetString(keys::kSyncLastTimeCloud, "2026031012304599");
    guide.StartLevel(2);
    guide.Reveal<WarningSynData>();
    guide.Show("sync-warning");
    guide.Tap({"sync-warning/ok"});
    // The choice follows the warning by itself, so it is awaited, not tapped for.
    guide.game.WaitFor("sync/local/choose");
    guide.Show("sync");
    // Removes the pretended cloud save before the last screen, so that it is not offered again.
    Prefs::DeleteKey(keys::kSyncDataCloud);
    Prefs::SetString("Num_LevelTemp", "40");
    guide.Reveal<SaveGG>();
    guide.Show("save");
}

}  // namespace driver::tour
