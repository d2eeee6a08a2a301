/*
 * Adapts the shared level controller to the burger restaurant. Station and counter numbers index
 * the two bound lists, and enabling clears the queued taps before the base class resets the level
 * and calls LoadItem for feedback and pictures. The base Update releases nobody while a tutorial
 * exists, so the second customer of a two-customer lesson is let in here, just ahead of it. A
 * tutorial can also place a customer itself, through the same spawn, initialise and admit steps as
 * any other.
 */
#include "level/game_play.h"

#include <fmt/core.h>

#include "core/common.h"
#include "core/game_test_setting.h"
#include "core/keys.h"
#include "core/lessons.h"
#include "customers/customer_object.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/image.h"
#include "kitchen/menu_bar_add.h"
#include "kitchen/product_object.h"
#include "tutorial/tutorial_hc.h"

namespace dunelark {
namespace {

using Setting = GameTestSetting;

constexpr int kVeryFirstCustomer = 4;  // among the templates

// The level is held by reference, so it is read when LoadItem runs and not when the table is
// built.
struct StationPicture {
    Ref<engine::Image> GamePlay::*image;
    const ItemLevel& level;
    const char* name;
    bool resized = true;
};

constexpr StationPicture kPictures[] = {
    {&GamePlay::PanBurger, Setting::Pan_Burger_Up, "burgerpan"},
    {&GamePlay::PanHotdog, Setting::Pan_Hotdog_Up, "sausagepan"},
    {&GamePlay::CoffeeMachine, Setting::Machine_Coffee_Up, "coffee"},
    {&GamePlay::FoodItemFried, Setting::Machine_Fried_Up, "potato_machine"},
    {&GamePlay::FoodItemMeat, Setting::Meat_Up, "meat_disk"},
    {&GamePlay::FoodItemBunBurger, Setting::Bun_Burger_Up, "hbg_bun"},
    {&GamePlay::FoodItemTomato, Setting::Tomato_Up, "tomato"},
    {&GamePlay::FoodItemLectuce, Setting::Lectuce_Up, "lettuce"},
    {&GamePlay::FoodItemSausage, Setting::Sausage_Up, "sausage_disk", false},
    {&GamePlay::FoodItemBunHotdog, Setting::Bun_Hotdog_Up, "hd_bun"},
    {&GamePlay::FoodItemKetchup, Setting::Chetkup_Up, "sauce"},
};

}  // namespace

void GamePlay::Awake() {
    LevelController::Awake();
    // No fries are ready yet.
    ListProductObj.at(burger_station::kFries)->object().Find("icon")->SetActive(false);
}

void GamePlay::OnEnable() {
    LockClick->SetActive(true);
    ListId.clear();
    ListTypePos.clear();
    LevelController::OnEnable();
}

void GamePlay::Start() {
    LevelController::Start();
    if (cupcake) cupcake->SetActive(engine::Prefs::HasKey(keys::kOpenCupcake));
}

void GamePlay::Update() {
    ReleaseSecondPupil();
    LevelController::Update();
}

// Nobody is released during a lesson, but those of levels 1 and 3 are taught on two customers.
void GamePlay::ReleaseSecondPupil() {
    const bool needsTwo = Setting::Num_Levels == lesson_level::kFirst || Setting::Num_Levels == lesson_level::kCounter;
    // Admitting the customer raises IndexCustomerWait to 2, so the next frame does not repeat
    // this. The release timer is skipped, but the first bar slot must be unlocked.
    if (!needsTwo || !TutorialHC::InLesson() || IndexCustomerWait != 1 || Setting::isOnPause) return;
    if (!barPosObjects.front().islock) CreateCustomer();
}

void GamePlay::CreateCustomerTus2(int index, int indexTouch) {
    // SpawnCustomer has already advanced CountCusTus, while Admit raises IndexCustomerWait only
    // afterwards, so the index passed here counts from 0.
    CustomerObject& customer = SpawnCustomer();
    customer.InitDataCusTus2(index, IndexCustomerWait, CountCusTus, indexTouch);
    Admit(customer);
}

Station& GamePlay::StationAt(int number) const {
    return *ListProductObj.at(number);
}

Station& GamePlay::CounterAt(int entry) const {
    return *ListMenuBar.at(entry);
}

float GamePlay::BarHeight() const {
    return Common::cusPosY;
}

int GamePlay::FirstTemplate() const {
    // Level 1 opens with a fixed template, so at least five must be bound; later levels start at a
    // random one.
    return Setting::Num_Levels < 2 ? kVeryFirstCustomer : LevelController::FirstTemplate();
}

void GamePlay::LoadItem() {
    static constexpr UpgradeFeedback kUpgrades[] = {
        {&Setting::isUpgradeMeat, 0, 0},      {&Setting::isUpgradePanburger, 1, 1},
        {&Setting::isUpgradeBunBurger, 2, 2}, {&Setting::isUpgradeLectuce, 3, 3},
        {&Setting::isUpgradeTomato, 4, 4},    {&Setting::isUpgradeSauce, 5, 5},
        {&Setting::isUpgradePanHotdog, 6, 6}, {&Setting::isUpgradeBunHotdog, 7, 7},
        {&Setting::isUpgradeKetchup, 8, 8},   {&Setting::isUpgradeCoffee, 9, 9},
        {&Setting::isUpgradeFried, 10, 10},
    };
    // Each flag is cleared as its effect is shown, so an upgrade is celebrated once.
    ShowUpgradeFeedback(kUpgrades);
    for (const StationPicture& picture : kPictures) {
        engine::Image& image = *(this->*picture.image);
        // Tomato at level 2 loads Burger/Up2/tomato. SetNativeSize must follow, as it takes the
        // size from the new sprite.
        image.sprite = fmt::format("Burger/Up{}/{}", picture.level.Get(), picture.name);
        if (picture.resized) image.SetNativeSize();
    }
}

}  // namespace dunelark
