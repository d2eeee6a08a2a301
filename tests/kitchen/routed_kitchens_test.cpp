/*
 * Runs the two kitchens where the chef walks numbered routes between stations, and checks their
 * menus, penalties, lessons, upgrades and walking poses. Most tests load a level without customers
 * and drive the chef with taps; where someone must be served, a customer is created and stood at a
 * chosen bar with a chosen order, so nothing depends on who arrives. Work can also be queued
 * directly with a route and an action, which reaches the chef when a hint covers the stations or
 * when a route should not fit its action. An empty hand reads 0 in these kitchens.
 */
#include <set>

#include "customers/customer_object.h"
#include "customers/status_object.h"
#include "engine/animation/rig.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "kitchen/item_click.h"
#include "kitchen/load_item_seafood.h"
#include "kitchen/manage_item.h"
#include "kitchen/map.h"
#include "kitchen_fixture.h"
#include "level/game_manage.h"
#include "level/ui_game_play_handle.h"
#include "support/placed_customer.h"
#include "tutorial/tutorial_hc.h"
#include "upgrades/upgrade_screen.h"

// The Seafood restaurant and the SteakHouse.
namespace dunelark {
namespace {

namespace sea = seafood_station;
namespace steak = steak_station;

Recipes SeafoodRecipes() {
    using namespace sea;
    return {
        {SeafoodDish::kCola, {kWait, kColaMachine, kColaTray}},
        {SeafoodDish::kFish, {kFish, kWait, kFishPan, kFishPan, kSauce}},
        {SeafoodDish::kFishVegetables, {kFish, kWait, kFishPan, kFishPan, kVegetables}},
        {SeafoodDish::kFishFull, {kFish, kWait, kFishPan, kFishPan, kVegetables, kSauce}},
        {SeafoodDish::kLobster, {kLobster, kWait, kLobsterPan, kLobsterPan, kSalad}},
        {SeafoodDish::kLobsterLemon, {kLobster, kWait, kLobsterPan, kLobsterPan, kLemon}},
        {SeafoodDish::kLobsterFull, {kLobster, kWait, kLobsterPan, kLobsterPan, kLemon, kSalad}},
        {SeafoodDish::kSoup, {kSoupPot, kWait, kSoupPot, kSoupBowls}},
        {SeafoodDish::kCheese, {kCheese}},
    };
}

Recipes SteakRecipes() {
    using namespace steak;
    Recipes recipes{{SteakDish::kDrink, {kWait, kDrinkMachine, kDrinkCups}},
                    {SteakDish::kSoup, {kSoupPot, kWait, kSoupPot, kSoupBowls}},
                    {SteakDish::kCake, {kCake}}};
    const auto addMeat = [&](int dish, int tray, int oven, int a, int b, int c) {
        // The seven topping sets run in the order of the dish numbers, as if a counted 1, b 2 and
        // c 4: {c, b} makes 6 and so the sixth dish from the first. The seven dishes must
        // therefore have consecutive numbers. The double a checks that a repeated topping changes
        // nothing, and the mixed orders that the order of tapping does not matter. The first set
        // names its type because the bare braces after it have none to deduce.
        for (const std::vector<int>& toppings : {std::vector{a, a}, {b}, {b, a}, {c}, {a, c}, {c, b}, {b, a, c}}) {
            std::vector<int>& taps = recipes[dish++] = {tray, kWait, oven, oven};
            taps.insert(taps.end(), toppings.begin(), toppings.end());
        }
    };
    addMeat(SteakDish::kSteakAsparagus, kSteak, kSteakOven, kAsparagus, kCorn, kSauce);
    addMeat(SteakDish::kChickenPotato, kChicken, kChickenOven, kPotato, kLettuce, kChili);
    return recipes;
}

class RoutedKitchenTest : public KitchenTest {
protected:
    // Waits until the new customer has stopped walking before moving them to the bar slot and
    // giving them the order.
    CustomerObject& PlaceCustomer(int slot, int order) {
        GameManage::Existing()->CreateCustomer();
        CustomerObject& customer = *Setting::LstCustomerCreate.back();
        WaitUntil([&] { return !customer.IsMoving; });
        StandAtBar(customer, slot, order);
        return customer;
    }
    // Without a tap, which a hint would cover.
    void Queue(int routeIndex, TypeMovePos kind) {
        TapQueue::Add(routeIndex, kind);
        WaitForChef();
    }
};

class RoutedMenuTest : public RoutedKitchenTest, public testing::WithParamInterface<std::tuple<int, int>> {};

// The fixture also fails the test for any picture, template or sound that is missing.
TEST_P(RoutedMenuTest, EveryDishIsCookedParkedAndServed) {
    const auto [level, rank] = GetParam();
    for (const auto& [key, _] : Setting::GetUpgradeState()) Prefs::SetInt(key, rank);
    StartEmptyKitchen(level);
    Setting::TIME_CUS = 500;

    int served = 0;
    for (const auto& [dish, taps] : level == kFullSeafoodMenu ? SeafoodRecipes() : SteakRecipes()) {
        SCOPED_TRACE(dish);
        Cook(taps);
        Do("counter/0");
        ASSERT_EQ(InHands(), Hands(0, 0));
        EXPECT_TRUE(Shows("parked"));
        Do("counter/0");
        ASSERT_EQ(InHands(), Hands(dish, 0));

        // Even dishes go to the first bar and odd ones to the second, so both get used.
        const int slot = dish % 2;
        CustomerObject& customer = PlaceCustomer(slot, dish);
        ASSERT_EQ(customer.ProductID, std::vector{dish});
        Do({CurrentKitchen().bars.at(slot)});
        EXPECT_FALSE(Chef().isHandLeft());
        EXPECT_GT(customer.PriceFood, 0);
        EXPECT_EQ(Setting::Current_Dishes, ++served);
        // Takes the served customer out of the scene before another is placed at the same bar.
        customer.SetActive(false);
    }
    EXPECT_FALSE(Setting::isItemFire || Setting::isItemRecebin);
}

INSTANTIATE_TEST_SUITE_P(AtEachRank, RoutedMenuTest,
                         testing::Combine(testing::Values(kFullSeafoodMenu, kFullSteakMenu), testing::Values(1, 2, 3)));

// A missing picture or template fails the test by itself.
TEST_F(RoutedKitchenTest, EveryDishHasALookOfItsOwnInTheOrderBubble) {
    for (const int level : {kFullSeafoodMenu, kFullSteakMenu}) {
        StartEmptyKitchen(level);
        StatusObject& bubble = *PlaceCustomer(0, 1).StatusObj;
        std::set<std::string> looks;
        const Recipes menu = level == kFullSeafoodMenu ? SeafoodRecipes() : SteakRecipes();
        for (const auto& [dish, _] : menu) {
            // One bubble is switched from dish to dish, which saves placing a customer for each.
            bubble.CheckMaxFood1(dish);
            Frame();
            std::string look;
            for (const auto& image : bubble.plates[0].disk->GetAll<engine::Image>()) {
                // Pictures that are not running are left out, so the look holds only what is shown
                // for this dish.
                if (image->IsRunning()) look += image->sprite.Path() + ";";
            }
            looks.insert(look);
        }
        // Two dishes that look alike would share one entry in the set and make it smaller than the
        // menu.
        EXPECT_EQ(looks.size(), menu.size()) << level;
    }
}

TEST_F(RoutedKitchenTest, BinnedAndBurntFoodCostsCoins) {
    for (const auto& [level, tray, pan, side, sideDish] :
         {std::array{kFullSeafoodMenu, sea::kFish, sea::kFishPan, sea::kSnacks, int(SeafoodDish::kSnack)},
          std::array{kFullSteakMenu, steak::kChicken, steak::kChickenOven, steak::kCake, int(SteakDish::kCake)}}) {
        StartEmptyKitchen(level);
        Setting::Current_Coins = 9;
        // She holds the fried piece and then one side dish, so the second tap on the side finds
        // both hands full. The bin takes the fried piece for three coins, 9 down to 6, and the
        // side dish is then in her left hand.
        Fry(tray, pan);
        Do({side, side});
        EXPECT_TRUE(Shows("hands-full"));
        Do({CurrentKitchen().bin});
        EXPECT_EQ(InHands(), Hands(sideDish, 0));
        EXPECT_EQ(Setting::Current_Coins, 6);

        Do({tray, tray});
        EXPECT_FALSE(Slot(pan, 1).isNull);
        WaitUntilReady(pan);
        const Ref<engine::Rig> glints = Slot(pan, 0).ObjProduct->Get<engine::Rig>();
        // The glints start about a second after the food is ready: not yet at 0.8 s, but playing
        // at 1.2 s.
        Wait(0.8);
        EXPECT_FALSE(glints->IsPlaying());
        Wait(0.4);
        EXPECT_TRUE(glints->IsPlaying());

        WaitUntil([slot = &Slot(pan, 0)] { return slot->isDone; });
        EXPECT_FALSE(glints->IsActive());
        // Clearing the burnt piece costs another three coins, 6 down to 3, and leaves the slot
        // empty and her right hand free.
        Do({pan});
        EXPECT_FALSE(Slot(pan, 0).isNull || Chef().isHandRight());
        EXPECT_EQ(Setting::Current_Coins, 3);
        EXPECT_TRUE(Setting::isItemFire && Setting::isItemRecebin);
    }
}

TEST_F(RoutedKitchenTest, SheActsOnlyInTheZoneWhereHerRouteEnds) {
    StartEmptyKitchen(kFullSeafoodMenu);
    // The same action is queued with four routes. Only route 3 ends in zone 4, where it gives her
    // the cheese; routes 4 and 1 take her to zones 5 and 1, where it does nothing. Route 9 does
    // not exist, so she stays at node 38, where route 1 left her.
    const struct {
        int routeIndex, zone, node, dish;
    } taps[] = {{4, 5, 125, 0}, {1, 1, 38, 0}, {/*no such route*/ 9, 1, 38, 0}, {3, 4, 45, SeafoodDish::kCheese}};
    for (const auto& tap : taps) {
        Queue(tap.routeIndex, TypeMovePos::BANHKEM1);
        EXPECT_EQ(Chef().IndexPos, tap.zone);
        EXPECT_LT(engine::Distance(Chef().object().position, Map::Instance()->LstNodePostion[tap.node]), 0.1f);
        EXPECT_EQ(Chef().idfoodL(), tap.dish);
    }
    // She now stands in the right zone with a free right hand, but without a route she still takes
    // nothing.
    Queue(9, TypeMovePos::BANHKEM1);
    EXPECT_FALSE(Chef().isHandRight());

    Tap(NameOf(sea::kFish));
    Setting::OnPauseGame();
    Wait(3);
    // The pause holds the tap in the queue instead of dropping it, and the fish is put on once
    // play goes on.
    EXPECT_EQ(TapQueue::Size(), 1u);
    Setting::UnPauseGame();
    WaitForChef();
    // True means that the slot holds food.
    EXPECT_TRUE(Slot(sea::kFishPan, 0).isNull);
}

TEST_F(RoutedKitchenTest, APlainRoastIsNotParkedAndABarServesOnlyWhileLocked) {
    StartEmptyKitchen(kFullSteakMenu);
    Do({steak::kCake});
    Fry(steak::kChicken, steak::kChickenOven);
    // The cake was in her left hand and the plain chicken in her right. However the three taps
    // move them, the cake must end on the counter and the chicken in her left hand.
    Do({steak::kCounter, steak::kCounter, steak::kCounter});
    EXPECT_EQ(StationAt(steak::kCounter).idFood, SteakDish::kCake);
    EXPECT_EQ(Chef().Holding(Hand::Left).kind, TypeFood::CHICKEN);

    Do({steak::kPotato});
    PlaceCustomer(1, SteakDish::kChickenPotato);
    // The same tap at the same customer does nothing after OpenGame and serves the dish after
    // CloseGame.
    GameManage::Existing()->OpenGame();
    Do({steak::kBars[1]});
    EXPECT_TRUE(Chef().isHandLeft());
    GameManage::Existing()->CloseGame();
    Do({steak::kBars[1]});
    EXPECT_FALSE(Chef().isHandLeft());
}

TEST_F(RoutedKitchenTest, ALessonFollowsTheCookingAndEndsEvenAtAnEmptyBar) {
    using enum TypeMovePos;
    const struct {
        int level, pan;
        std::vector<TypeMovePos> taps;
        std::vector<int> steps;
    } lessons[] = {{77, sea::kFishPan, {POINT1, POINT2, POINT3, POINT4}, {3, 5, 6, 7}},
                   {117, steak::kSteakOven, {POINT1, PAN1, POINT2, POINT3, POINT4}, {3, 5, 6, 7, 8}}};
    for (const auto& lesson : lessons) {
        SkipTutorials();
        // Brings back just this level's lesson. The level is loaded with LoadEmptyKitchen because
        // StartEmptyKitchen would skip the tutorials again.
        Prefs::DeleteKey(keys::Tutorial(lesson.level));
        LoadEmptyKitchen(lesson.level);
        std::vector<int> steps;
        for (const TypeMovePos tap : lesson.taps) {
            Queue(1, tap);
            steps.push_back(TutorialHC::CurrentStep);
            // Only the first tap puts meat on. Its lesson step is 3, and the meat becoming ready,
            // not a tap, moves it to 4.
            if (tap != POINT1) continue;
            WaitUntilReady(lesson.pan);
            EXPECT_EQ(TutorialHC::CurrentStep, 4);
        }
        EXPECT_EQ(steps, lesson.steps);
        // Nobody stands at the bar, so she keeps the dish, yet the lesson closes and is saved as
        // seen. The saved word is "Ok" here, while a new food is saved as "OK", and the comparison
        // minds the case.
        Queue(1, BAR1);
        EXPECT_TRUE(Chef().isHandLeft());
        EXPECT_FALSE(TutorialHC::Instance);
        EXPECT_EQ(Prefs::GetString(keys::Tutorial(lesson.level)), "Ok");
    }
}

TEST_F(RoutedKitchenTest, TheLobsterOpensAStationASecondAndTheBowlsStandByThePotsLevel) {
    SkipTutorials();
    // Without this key the lobster counts as not yet announced, so its stations open one after
    // another instead of being open from the start.
    Prefs::DeleteKey(keys::SNewItem(4));
    Setting::Pan_Soup_Up = 2;
    Setting::isNofire = true;
    LoadEmptyKitchen(kFullSeafoodMenu);
    const LoadItemSeafood& setup = *LoadItemSeafood::Instance;
    EXPECT_FALSE(setup.LockArray[LoadItemSeafood::kLobster]->IsActive());
    // The lobster's lock is already gone when play begins, but its pan is still locked and can be
    // tapped only after the wait.
    EXPECT_TRUE(setup.LockArray[LoadItemSeafood::kLobsterPan]->IsActive());
    Wait(2.2);
    EXPECT_TRUE(CanTap(NameOf(sea::kLobsterPan)));
    EXPECT_EQ(Prefs::GetString(keys::SNewItem(4)), "OK");
    // This place goes with the soup pot's level 2, set above.
    EXPECT_EQ(setup.LstCoke[0]->position, Vec2(-69, -16.2f));
    EXPECT_TRUE(setup.imgNofireLobster->IsActive());
}

TEST_F(RoutedKitchenTest, AnOvensUpperDeckNeedsItsUpgradeAndItsMeat) {
    Setting::Pan_Meat_Up = 2;
    Setting::Pan_Chicken_Up = 2;
    Setting::isNofire = true;
    StartEmptyKitchen(111);
    const Ref<ManageItem> setup = ManageItem::Instance;
    // Both ovens have the upgrade, but on this level only the steak oven is in use. Its upper door
    // is gone and its upper cover lies in place, while the chicken oven keeps its door, has no
    // cover and cannot be tapped.
    EXPECT_FALSE(setup->steakOven.upperDoor->IsActiveSelf());
    EXPECT_TRUE(setup->steakOven.covers[1]->IsActiveSelf());
    EXPECT_TRUE(setup->chickenOven.upperDoor->IsActiveSelf());
    EXPECT_FALSE(setup->chickenOven.covers[0]->IsActiveSelf() || CanTap(NameOf(steak::kChickenOven)));

    // A second setup object must remove itself and leave the first as the instance. The frame
    // gives it time to do so.
    const Ref<ManageItem> second = engine::Scenes::Root().AddChild("second").Add<ManageItem>();
    Frame();
    EXPECT_FALSE(second);
    EXPECT_EQ(ManageItem::Instance, setup);
}

TEST_F(RoutedKitchenTest, AnUpgradeShowsOnItsStationAndTheUpgradeScreenOpens) {
    Setting::Machine_Soda_Up = 2;
    Setting::Pot_Soup_Up = 3;
    Setting::isUpgradeCoca = Setting::isUpgradePotSoup = true;
    // The number at the end of each picture is the level set above, 2 for the cola machine and 3
    // for the soup pot. The badge is looked up from the station's parent, since it is not part of
    // the station itself.
    for (const auto& [level, station, picture] :
         {std::tuple{kFullSeafoodMenu, sea::kColaMachine, "packages/seafood/sfmachine_juice_2"},
          {kFullSteakMenu, steak::kSoupPot, "packages/steakhouse/shnoisoup_3"}}) {
        StartEmptyKitchen(level);
        EXPECT_EQ(SpriteOf(NameOf(station) + "/stand"), picture);
        EXPECT_TRUE(StationAt(station).object().Parent()->Find("upgraded")->IsActive());
        UIGamePlayHandle::Instance->OnShowUpgrade();
        Wait(2);
        EXPECT_TRUE(UpgradeScreen::Current()->IsActive());
    }
}

TEST_F(RoutedKitchenTest, EachStepOfARouteHasItsPose) {
    StartEmptyKitchen(kFullSteakMenu);
    Do({steak::kCake});
    // Each call below takes one step of this route. She carries the same cake throughout, so the
    // change between the one-handed and two-handed walk comes from the step and not from her
    // hands. On the last step, from 98 to 97, she is mirrored to face the other way.
    Chef().LstPositionMove = {42, 70, 98, 97};
    for (const auto& [clip, facing, layer] : {std::tuple{"walk-1-hand", 1, "CharInBar"},
                                              {"walk-2-hands", 1, "CharInBar"},
                                              {"walk-2-hands", 1, "Player3"},
                                              {"walk-1-hand", -1, "Player3"}}) {
        Chef().CheckDirectionSteakhouse();
        EXPECT_EQ(Chef().armature->CurrentClip(), clip);
        EXPECT_EQ(Chef().ObjBG->scale.x, facing);
        EXPECT_EQ(Chef().Get<engine::Canvas>()->sortingLayer, layer);
    }
    // All four steps are used up, so the fifth call ends the route.
    Chef().CheckDirectionSteakhouse();
    EXPECT_EQ(Chef().indexPos, -1);
}

}  // namespace
}  // namespace dunelark
