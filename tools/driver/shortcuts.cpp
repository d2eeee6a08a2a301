/*
 * Puts the game into states that play reaches slowly. One function marks lessons, hints and unlock
 * notices as seen in the preferences; the other fills the global level settings, loads that
 * level's data and opens its scene. They are independent: EnterLevel marks nothing as seen, so a
 * caller decides beforehand which lessons may still appear.
 */
#include "driver/shortcuts.h"

#include "core/connect_db.h"
#include "core/game_test_constan.h"
#include "core/game_test_setting.h"
#include "core/keys.h"
#include "core/kitchen_values.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/scenes.h"
#include "kitchen/manage_sprite.h"

namespace driver {

using namespace dunelark;
using Setting = GameTestSetting;

namespace {

int RestaurantOf(int level) {
    // The bounds are inclusive and tested in rising order; a level above level_Rest3 counts as
    // steak house, with no upper check.
    if (level <= GameTestConstan::level_Rest1) return kBurgerRestaurant;
    if (level <= GameTestConstan::level_Rest2) return kBbqRestaurant;
    return level <= GameTestConstan::level_Rest3 ? kSeafoodRestaurant : kSteakHouseRestaurant;
}

}  // namespace

void SkipTutorials() {
    using namespace keys;
    const auto store = [](const std::string& key) { engine::Prefs::SetString(key, "Ok"); };
    for (const char* key :
         {kTutorialHC,       kTutorialMap,      kTutorialUpgrade,         kTutorialSpeed,  kTutorialPatience,
          kTutorialFastcook, kTutorialItemBurn, kTutorialBurnt,           kTutorialTrash,  kTutorialKetchup,
          kTutorialLectuce,  kTutorialTomato,   kInstructionDishTutorial, kUnlockBBQMeat1, kUnlockBBQMeat2,
          kUnlockBBQMeat3,   kUnlockBBQShirmp1, kUnlockBBQShirmp2,        kUnlockBBQSoup,  kUnlockBBQCheese}) {
        store(key);
    }
    for (const int level : {3, 7, 9, 21, 31, 33, 35, 37, 39, 41, 43}) store(Tutorial(level));
    for (int condition = 1; condition <= 3; ++condition) store(IsFinish(condition));
    for (int food = 1; food <= 7; ++food) store(NewItem(food));
    // Food 1 stores Tutorial(71) and Tutorial(111), food 9 Tutorial(79) and Tutorial(119).
    for (int food = 1; food <= 9; ++food) {
        for (const std::string& key : {SNewItem(food), UnlockFood(food), Tutorial(70 + food), Tutorial(110 + food)})
            store(key);
    }
}

void EnterLevel(Driver& driver, int level) {
    // Settled first, because the tables, kitchen values, bundle and sprites below are picked by
    // it.
    const int restaurant = Setting::IDRestaurant = RestaurantOf(level);
    Setting::Num_Levels = level;
    Setting::isStartGame = Setting::isOnPause = Setting::isUsingFaskcook = false;
    Setting::CountPointNull = 0;
    ConnectDB::LoadUnlockFood(restaurant);
    ConnectDB::LoadCusNum(ConnectDB::OrderTable(restaurant), level);
    ConnectDB::LoadInfoGameplay(ConnectDB::LevelTable(restaurant), level);
    ConnectDB::LoadTimeInitCus(level);
    KitchenValues::Load(restaurant);
    if (restaurant == kSeafoodRestaurant) Setting::LoadBundleSeafood("seafood");
    if (restaurant == kSteakHouseRestaurant) Setting::LoadBundleSteakhouse("steakhouse");
    ManageSprite::LoadSprite(restaurant);
    engine::Scenes::Load(GameTestConstan::SceneOfRestaurant(restaurant));
    // Runs the frame in which the requested scene arrives. The kitchen need not be open yet;
    // Guide::StartLevel waits for that.
    driver.Frame();
}

}  // namespace driver
