/*
 * Checks the engine's clocks, dates, routines, timed calls, tweens, easing curves and random
 * numbers. Tests on the Timing fixture start work on one component or its object, step the time
 * with Wait, and then read a shared counter or the object's transform. Waits mostly stop a little
 * before or after an event is due, so that the length of a frame doesn't decide the result.
 */
#include "engine/time/time.h"

#include <set>

#include "engine/application.h"
#include "engine/random.h"
#include "engine/tween/tween.h"
#include "support/engine_test.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Timing : public EngineTest {
protected:
    void SetUp() override {
        // The canvas is used on the next line, so the base has to be set up first.
        EngineTest::SetUp();
        owner = canvas().AddChild("owner").Add<Component>();
        object = owner->object();
    }

    Ref<Component> owner;
    Ref<Object> object;
    int count = 0;
    // Captures the fixture, so whatever holds a copy adds to the same count.
    const std::function<void()> tally = [this] { ++count; };
};

TEST_F(Timing, ThreeClocksRunApartAndALongFrameIsCapped) {
    const double scaled = Time::Now(), unscaled = Time::UnscaledNow();
    const DateTime wall = DateTime::Now();
    Time::SetScale(0.5f);
    Wait(2.5);
    // Moves only the wall clock. At half speed the three clocks therefore gain 1.25, 2.5 and 102.5
    // seconds.
    Skip(100);
    EXPECT_NEAR(Time::Now() - scaled, 1.25, 1e-3);
    EXPECT_NEAR(Time::UnscaledNow() - unscaled, 2.5, 1e-3);
    EXPECT_NEAR(DateTime::Now() - wall, 102.5, 1e-3);

    Time::SetScale(1);
    // A frame said to last 30 seconds must count as 0.1; the scale is back at 1, so the delta
    // shows the cap undivided.
    Application::RunFrame(30);
    EXPECT_FLOAT_EQ(Time::Delta(), 0.1f);
}

TEST(Dates, HaveOneFormat) {
    // Each text must survive a round trip unchanged: a leap day, fractions of several lengths, and
    // .9995, which must not be rounded up to the next second.
    for (const char* text : {"2026-03-10 12:00:00", "2024-02-29 23:59:59", "2026-03-10 12:00:02.5",
                             "2026-03-10 12:00:02.666", "2026-03-10 12:00:02.999", "2026-03-10 12:00:02.9995"}) {
        EXPECT_EQ(DateTime::Parse(text).value().ToString(), text);
    }
    EXPECT_NEAR(DateTime::Parse("2026-03-10 12:00:00.25").value() - DateTime::Parse("2026-03-10 12:00:00").value(),
                0.25, 1e-3);
    // Refused in turn are an empty text, a word, a date without a time, a day February lacks, an
    // hour past 23, another order of fields, and trailing text.
    for (const char* text : {"", "soon", "2026-03-10", "2026-02-30 12:00:00", "2026-03-10 25:00:00",
                             "3/10/2026 12:00:00", "2026-03-10 12:00:00 PM"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
    // Two seconds apart, but with a midnight between them, which makes one calendar day.
    EXPECT_EQ(DateTime::Parse("2026-01-01 00:00:01")->CalendarDaysSince(*DateTime::Parse("2025-12-31 23:59:59")), 1);
}

// Calls first and waits afterwards, without end, so n full waits give n + 1 calls. The parameters
// are taken by value because a coroutine keeps them in its frame; references could dangle after
// the call that made it.
Routine CountEach(engine::Wait wait, std::function<void()> tally) {
    for (;;) {
        tally();
        co_await wait;
    }
}

TEST_F(Timing, ARoutineRunsAtOnceAndEndsForGoodWhenItsObjectIsDeactivated) {
    const RoutineHandle routine = owner->StartRoutine(CountEach(Seconds(1), tally));
    EXPECT_EQ(count, 1);
    Wait(2.1);
    EXPECT_EQ(count, 3);

    owner->SetActive(false);
    // Started on an inactive owner, the routine must not make even its first call, and activating
    // the owner again must revive neither routine.
    owner->StartRoutine(CountEach(Seconds(1), tally));
    owner->SetActive(true);
    Wait(3);
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(Timing, OnlyUnscaledWaitsAndTweensRunWhileTimeStandsStill) {
    Time::SetScale(0);
    int scaledCount = 0;
    owner->StartRoutine(CountEach(RealSeconds(1), tally));
    owner->StartRoutine(CountEach(Seconds(1), [&] { ++scaledCount; }));
    // At scale 0 this call never falls due; the single scaled count comes from the routine's
    // immediate first step.
    owner->Invoke("call", 1, [&] { ++scaledCount; });
    tween::MoveX(object, 10, 1).Unscaled();
    tween::MoveY(object, 10, 1);
    Wait(1.5);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(scaledCount, 1);
    EXPECT_EQ(object->position, Vec2(10, 0));
}

TEST_F(Timing, TimedCallsAreCancelledAndQueriedByName) {
    owner->InvokeRepeating("tick", 0.5f, 1, tally);
    owner->Invoke("once", 1, [&] { count += 10; });
    owner->Invoke("never", 1, [&] { count += 100; });
    owner->CancelInvoke("never");
    // The ticks come at 0.5, 1.5 and 2.5, which with the 10 of "once" makes 13. The cancelled call
    // would have added 100.
    Wait(2.6);
    EXPECT_EQ(count, 13);
    EXPECT_TRUE(owner->IsInvoking("tick"));
    EXPECT_FALSE(owner->IsInvoking("once"));
}

TEST_F(Timing, TimedCallsAndTweensOutlastDeactivationButNotDestruction) {
    owner->InvokeRepeating("tick", 1, 1, tally);
    // The completion is tied to the canvas, which outlives the object. If the tween ran on after
    // Destroy, the count would therefore rise.
    tween::MoveX(object, 100, 2).Linear().OnComplete(canvas(), tally);
    owner->SetActive(false);
    Wait(1);
    EXPECT_EQ(count, 1);
    EXPECT_NEAR(object->position.x, 50, 0.1);
    object->Destroy();
    Wait(3);
    EXPECT_EQ(count, 1);
}

TEST_F(Timing, TweensMayOverlapHaveNoLengthAndBeKilled) {
    tween::MoveX(object, 100, 2).Linear();
    // While both run, the later tween has the last word: x is -100 after one second. Once it is
    // over the first carries on, and ends at 100.
    tween::MoveX(object, -100, 1).Linear();
    tween::Scale(object, 3, 0).OnComplete(object, tally);
    Wait(1);
    EXPECT_FLOAT_EQ(object->position.x, -100);
    EXPECT_EQ(object->scale, Vec2(3));
    Wait(1);
    EXPECT_FLOAT_EQ(object->position.x, 100);

    // A plain Kill leaves y alone and reports nothing. Kill(true) jumps to the end and reports
    // completion, so the count is 2 with the scaling of zero length.
    tween::MoveY(object, 50, 1).OnComplete(object, tally).Kill();
    tween::Rotate(object, 90, 1).OnComplete(object, tally).Kill(true);
    EXPECT_EQ(object->rotation, 90);
    Wait(2);
    EXPECT_EQ(object->position.y, 0);
    EXPECT_EQ(count, 2);
}

TEST_F(Timing, ASequencePlaysItsStepsInOrderAndLoops) {
    std::vector<Vec2> seen;
    // One round takes 1 + 0.5 + 0.5 seconds, as the MoveY runs beside the MoveX. Two rounds end at
    // 4 seconds, between the checks at 3.9 and 4.1, and completion is told once for both.
    tween::Sequence(object)
        .Then(tween::MoveX(object, 10, 1))
        .With(tween::MoveY(object, 20, 0.5f))
        .ThenCall([&] { seen.push_back(object->position); })
        .ThenWait(0.5f)
        .Then(tween::Move(object, {0, 0}, 0.5f))
        .Repeat(2)
        .OnComplete(object, tally);
    Wait(3.9);
    EXPECT_EQ(count, 0);
    Wait(0.2);
    EXPECT_EQ(count, 1);
    EXPECT_THAT(seen, ElementsAre(Vec2(10, 20), Vec2(10, 20)));
    EXPECT_EQ(object->position, Vec2(0));
}

TEST_F(Timing, AYoyoComesBackAndAPathPassesThroughItsPoints) {
    tween::Scale(object, 2, 1).Yoyo(2);
    // From the origin both legs are equally long, so at constant speed the first point is reached
    // at half time.
    tween::FollowPath(object, {{100, 100}, {200, 0}}, 2).Linear();
    Wait(1);
    EXPECT_NEAR(object->scale.x, 2, 0.01);
    EXPECT_LT(Distance(object->position, {100, 100}), 3);
    Wait(1);
    EXPECT_EQ(object->scale, Vec2(1));
    EXPECT_LT(Distance(object->position, {200, 0}), 0.01);
}

TEST(Eases, RunFromStartToEndWithoutAJump) {
    // Covers the eases up to OutElastic; one declared after it would go untested.
    for (int ease = 0; ease <= int(Ease::OutElastic); ++ease) {
        EXPECT_NEAR(Evaluate(Ease(ease), 0), 0, 1e-3) << ease;
        EXPECT_NEAR(Evaluate(Ease(ease), 1), 1, 1e-5) << ease;
        for (float t = 0; t < 0.999f; t += 0.001f) {
            ASSERT_NEAR(Evaluate(Ease(ease), t), Evaluate(Ease(ease), t + 0.001f), 0.05) << ease << " at " << t;
        }
    }
}

TEST(Chance, FollowsFromTheSeedAndLeavesOutTheUpperEnd) {
    const auto rolls = [](std::uint64_t seed) {
        Random::Seed(seed);
        std::vector<int> numbers(200);
        for (int& number : numbers) number = Random::Range(-1, 3);
        return numbers;
    };
    const std::vector<int> first = rolls(7);
    // Another seed is rolled in between, to show that seeding with 7 again wipes out whatever
    // state was left.
    EXPECT_NE(rolls(8), first);
    EXPECT_EQ(rolls(7), first);
    // The set sorts the rolls and drops repeats, leaving each value that occurred: -1 is included,
    // 3 is not.
    EXPECT_THAT(std::set(first.begin(), first.end()), ElementsAre(-1, 0, 1, 2));
    EXPECT_EQ(Random::Range(4, 4), 4);
}

}  // namespace
