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
