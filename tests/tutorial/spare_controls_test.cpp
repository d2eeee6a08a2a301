// The controls that a hint panel may carry, and that none does at present.
#include "customers/customer_object.h"
#include "engine/time/time.h"
#include "hint_fixture.h"
#include "kitchen/character_object.h"
#include "kitchen/tap_queue.h"
#include "level/game_play.h"
#include "tutorial/tutorial_click.h"

namespace dunelark {
namespace {

class SpareControls : public HintTest {
protected:
    // Switching the panel on is what sets TutorialHC::Instance, so it must come before the
    // dereference. An ending clears the instance again, which is why each pass of a test that runs
    // endings opens a new one.
    TutorialHC& OpenTutorial() {
        StartLevel(30);
        GamePlay::Instance()->Tutorial->SetActive(true);
        return *TutorialHC::Instance;
    }
    // The target is made a child of the live tutorial, so OpenTutorial must have run. Its kind is
    // set after it has been added, and the default is the enumerator with value 0.
    static TutorialClick& NewTarget(TypeClick kind = {}) {
        auto& target = TutorialHC::Instance->object().AddChild("spare").Add<TutorialClick>();
        target._typeClick = kind;
        return target;
    }
};

TEST_F(SpareControls, EachEndingStoresItsKeyAndLetsTheLevelRun) {
    const struct {
        void (TutorialHC::*end)();
        const char* key;
        bool destroys;
    } endings[] = {
        {&TutorialHC::CloseTutReward, "TusReward", false},
        {&TutorialHC::onCompleteTutorialCupcake, "UNLOCK_CUPCAKE_GAMEPLAY", false},
        {&TutorialHC::DestroyTutorial3, "Tutorial2", false},
        {&TutorialHC::OnCompleteTutorialBurn, "TutorialTrash", true},
        {&TutorialHC::OnCompleteTutorialTrash, "TutorialBurnt", true},
        {&TutorialHC::HideBubble, "Tutorial2", true},
    };
    for (const auto& [end, key, destroys] : endings) {
        // A Ref turns false once its object is destroyed. The instance is cleared by all six
        // endings, so it cannot tell those that destroy the tutorial from those that only close
        // it.
        const Ref<TutorialHC> tutorial = OpenTutorial();
        // Two endings store the same key, so one left by an earlier pass would hide a failure.
        Prefs::DeleteKey(key);
        (*tutorial.*end)();
        WaitUntil([] { return !TutorialHC::Instance; }, 7);
        Frame();
        EXPECT_TRUE(Prefs::HasKey(key)) << key;
        EXPECT_EQ(!tutorial, destroys) << key;
    }
}

TEST_F(SpareControls, TheScriptedCountersServeTheSecondPupil) {
    TutorialHC& tutorial = OpenTutorial();
    tutorial.InitFoodTus2();
    tutorial.ShowCicle();
    Wait(1.6);
    EXPECT_TRUE(tutorial.CicleObj->IsActive());
    EXPECT_EQ(Step(), burger_step::kCountersAreReady);
    EXPECT_THAT(State().customers, testing::SizeIs(testing::Ge(2)));

    TutorialClick& fetch = NewTarget();
    fetch.TabMoveBar2();
    fetch.TabMoveBar2();
    NewTarget().TabMoveServe2();
    // The second call on the same target adds nothing, so the queue holds one fetch and one serve.
    // The waits below then see the chef with something in hand before the queue runs empty.
    EXPECT_EQ(TapQueue::Size(), 2U);
    WaitUntil([] { return CharacterObject::Instance->isHandLeft(); });
    WaitUntil([] { return TapQueue::Size() == 0; });
}

TEST_F(SpareControls, TargetsMoveTheLessonOn) {
    using enum TypeClick;
    OpenTutorial();
    GamePlay::Instance()->CreateCustomer();
    WaitUntil([] { return !GamePlay::Instance()->ObjCustomerCurrentSelect->IsMoving; });
    // With game time stopped, customers and cooking cannot move the lesson on, so each step seen
    // below comes from the click just made.
    engine::Time::SetScale(0);
    // The first element names std::pair and so fixes the type of the plain braced ones. Step7 has
    // to stay last, because its step 11 is the one that the wait below starts from.
    for (const auto& [kind, step] : {std::pair{Step22, 60}, {Step14, 3}, {Step17, 18}, {Step19, 21}, {Step7, 11}}) {
        NewTarget(kind).OnClick();
        EXPECT_EQ(Step(), step);
    }
    // Step 11 gives way to 12 without a click and with the time scale at 0, so that delay must not
    // depend on scaled time.
    Wait(2.1);
    EXPECT_EQ(Step(), 12);

    // Only the first of the two bar slots' targets acts.
    TutorialClick &first = NewTarget(Step21), &second = NewTarget(Step20);
    first.OnClick();
    second.OnClick();
    EXPECT_TRUE(first.isClick && !second.isClick);
    EXPECT_EQ(GamePlay::Instance()->ObjCustomerCurrentSelect->CurrentIndexTouch, 1);
}

}  // namespace
}  // namespace dunelark
