#include "core/game_test_constan.h"
#include "kitchen/product_object.h"
#include "kitchen_fixture.h"
#include "tutorial/steps.h"
#include "tutorial/tutorial_hc.h"

namespace dunelark {
namespace {

using namespace burger_station;
using SetupTest = KitchenTest;

TEST_F(SetupTest, ANewFoodIsAnnouncedOnceAndOnlyFromItsLevel) {
    SkipTutorials();
    Prefs::DeleteKey(keys::NewItem(1));
    LoadLevel(8);
    EXPECT_FALSE(Shows(NameOf(kSausages)));
    WaitForPlay();
    EXPECT_EQ(Prefs::GetString(keys::NewItem(1)), "OK");
    EXPECT_FALSE(Shows(NameOf(kHotdogBuns))) << "the third of three";
    Wait(3.2);
    EXPECT_TRUE(CanTap(NameOf(kSausages)) && CanTap(NameOf(kHotdogPan)) && CanTap(NameOf(kHotdogBuns)));
    EXPECT_FALSE(Shows(NameOf(kKetchup)) || Shows("highlight"));

    StartLevel(8);
    Wait(3);
    EXPECT_TRUE(CanTap(NameOf(kHotdogBuns)));
    EXPECT_EQ(TimesHeard("effects/unlock"), 3);
    StartLevel(2);
    EXPECT_FALSE(Shows(NameOf(kSausages)));
}

// A save may hold the snack's announcement without the cupcakes'; the cupcakes are then announced as the banner leaves.
TEST_F(SetupTest, AnOpenSnackStandUncoversTheCupcakesFromTheStart) {
    SkipTutorials();
    const auto padlocks = [&] {
        return std::ranges::count_if(Ui(), [](const driver::UiItem& item) { return item.sprite == "kitchen/lock"; });
    };
    LoadLevel(10);
    const auto everyFoodAnnounced = padlocks();
    Prefs::DeleteKey(keys::NewItem(6));
    LoadLevel(10);
    EXPECT_EQ(padlocks(), everyFoodAnnounced);
    WaitForPlay();
    EXPECT_EQ(Prefs::GetString(keys::NewItem(6)), "OK");
}

// Each food opens on the level that its row names, not one level later: that level's lesson is about it.
TEST_F(SetupTest, EachFoodOpensOnItsOwnLevel) {
    const struct {
        int level, station;
    } foods[] = {
        {3, kSausages},
        {7, kCupcakes},
        {9, kSnacks},
        {12, kKetchup},
        {18, kLettuce},
        {21, kFryer},
        {25, kTomato},
        {31, bbq_station::kMeat},
        {33, bbq_station::kShrimp},
        {35, bbq_station::kChili},
        {37, bbq_station::kCheese},
        {39, bbq_station::kSoupBowls},
        {41, bbq_station::kSauce},
        {43, bbq_station::kLemon},
    };
    for (const auto& [level, station] : foods) {
        SCOPED_TRACE(level);
        if (level != GameTestConstan::level_Rest1 + 1) {
            StartEmptyKitchen(level - 1);
            EXPECT_FALSE(Shows(NameOf(station)));
        }
        StartEmptyKitchen(level);
        EXPECT_TRUE(CanTap(NameOf(station)));
    }
}

TEST_F(SetupTest, TheBbqShowsAnUpgradeOnce) {
    Setting::BBQChili_Up = 2;
    Setting::isUpBBQChili = true;
    StartLevel(kFullBbqMenu);
    EXPECT_EQ(SpriteOf(NameOf(bbq_station::kChili) + "/stand"), "bbq/bbqimage/up2/Chili_2_1");
    EXPECT_TRUE(Shows("upgraded"));
    StartLevel(kFullBbqMenu);
    EXPECT_FALSE(Shows("upgraded"));
}

TEST_F(SetupTest, EveryStationCanBeTappedAtEveryScreenShape) {
    for (const Vec2 screen : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{1680, 720}}) {
        device.window().size = screen;
        for (const int level : {kFullBurgerMenu, kFullBbqMenu, kFullSeafoodMenu, kFullSteakMenu}) {
            StartEmptyKitchen(level);
            for (const StationAction& action : CurrentKitchen().actions) {
                EXPECT_TRUE(CanTap(StationOf(action).object().name))
                    << screen.x << " " << level << " " << action.station;
            }
        }
    }
}

// The burger kitchen's recipe drawer shows only its tab with the "?" at the left edge while its lesson is due, beside
// the first place at the bar, where the first customer of level 1 asks for two dishes in a wide bubble.
TEST_F(SetupTest, TheRecipeTabAndTheFirstOrderStayApartAtEveryScreenShape) {
    const auto onScreen = [this](const std::string& end) {
        for (const driver::UiItem& item : Ui()) {
            if (item.path.ends_with(end)) return item.rect.Intersection({{0, 0}, device.window().size});
        }
        ADD_FAILURE() << end << " is not drawn";
        return engine::Rect{};
    };
    for (const Vec2 screen : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{1680, 720}, Vec2{1440, 720}, Vec2{1280, 500},
                              Vec2{800, 1280}, Vec2{640, 480}, Vec2{2560, 1440}}) {
        device.window().size = screen;
        SkipTutorials();
        Prefs::DeleteKey(keys::kInstructionDishTutorial);
        LoadLevel(1);
        WaitUntil([this] { return Shows("order/0"); });
        Wait(1);
        EXPECT_TRUE(onScreen("recipe/bar").Intersection(onScreen("order/0")).IsEmpty()) << screen.x << "x" << screen.y;
    }
}

// The hints lie over the stations, so these tests queue the chef's work directly.
TEST_F(SetupTest, ALessonFollowsTheChefAndEndsAtTheFirstBarSlot) {
    using Tap = TypeMovePos;
    SkipTutorials();
    Prefs::DeleteKey(keys::Tutorial(35));
    LoadLevel(35);
    WaitUntil([] { return Setting::isStartGame && StationAt(bbq_station::kBars[0]).HasWaitingCustomer(); });
    const auto stepAfter = [&](Tap tap) {
        TapQueue::Add(0, tap);
        WaitForChef();
        return TutorialHC::CurrentStep;
    };
    EXPECT_EQ(stepAfter(Tap::POINT1), bbq_step::kMeatCooks);
    Wait(30);
    EXPECT_EQ(TutorialHC::CurrentStep, bbq_step::kTakeMeat);
    EXPECT_EQ(stepAfter(Tap::POINT2), bbq_step::kCorn);
    EXPECT_EQ(stepAfter(Tap::POINT3), bbq_step::kChili);
    EXPECT_EQ(stepAfter(Tap::POINT4), bbq_step::kServe);
    stepAfter(Tap::BAR1);

    EXPECT_FALSE(TutorialHC::Instance);
    EXPECT_EQ(Prefs::GetString(keys::Tutorial(35)), "OK");
    EXPECT_EQ(Setting::Current_Dishes, 1);
}

TEST_F(SetupTest, AWalkThatArrivesDuringTheFirstBurnHintLeavesItAlone) {
    SkipTutorials();
    Prefs::DeleteKey(keys::kTutorialItemBurn);
    LoadEmptyKitchen(12);
    Do({kPatties});
    WaitUntil([] { return Slot(kBurgerPan, 0).time > 13.6f; });
    // On this level the first would set a step, and the second would end the tutorial.
    Tap(NameOf(kSausages));
    Tap(NameOf(kBars[0]));
    WaitForChef();

    ASSERT_TRUE(TutorialHC::Instance && Setting::isOnPause);
    EXPECT_EQ(TutorialHC::CurrentStep, burger_step::kBurntPatty);
    StationAt(kBurgerPan).Get<ProductObject>()->CheckItemBurn();
    EXPECT_FALSE(TutorialHC::Instance || Setting::isOnPause);
    EXPECT_EQ(Prefs::GetString(keys::kTutorialItemBurn), "ok");
}

}  // namespace
}  // namespace dunelark
