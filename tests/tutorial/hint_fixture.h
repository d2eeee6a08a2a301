/*
 * Plays tutorials by obeying their hints. SeatPupil picks the window shape and the behaviour, and
 * Follow then loops: wait for the hand, check that the hint is readable, note the step and tap
 * where the hand points. The loop ends when no tutorial is on or the tap limit is reached, and the
 * list of steps is what a test compares with the lesson it expects. Fidget disturbs the game
 * between those taps without answering the hint.
 */
#pragma once

#include <random>
#include <vector>

#include "core/game_test_setting.h"
#include "core/keys.h"
#include "driver/autoplay/autoplayer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/level_test.h"
#include "tutorial/steps.h"
#include "tutorial/tutorial_hc.h"
#include "tutorial/tutorial_map.h"

namespace dunelark {

namespace Prefs = engine::Prefs;
using Steps = std::vector<int>;

// A player who does what the hints say. Each way of doing so has a screen of its own.
enum class Pupil {
    Calm,       // 4:3
    Restless,   // 16:9; taps about, pauses and leaves the game at every step
    Returning,  // 21:9; has quit halfway before
};

inline std::string NameOf(Pupil pupil) {
    return pupil == Pupil::Calm ? "Calm" : pupil == Pupil::Restless ? "Restless" : "Returning";
}

class HintTest : public LevelTest {
protected:
    void SeatPupil(Pupil who) {
        pupil = who;
        // Restless keeps the window size that the device already has.
        if (who == Pupil::Calm) device.window().size = {1024, 768};
        if (who == Pupil::Returning) device.window().size = {1680, 720};
    }

    // The step of whichever tutorial is on.
    static std::optional<int> Step() {
        // The lesson in a level goes before the one on the map. An empty result means that neither
        // is on, which is how Follow knows it is done.
        if (TutorialHC::Instance) return TutorialHC::CurrentStep;
        if (TutorialMap::instance && TutorialMap::instance->IsActive()) return TutorialMap::CurrentStep;
        return {};
    }

    // Follows the hand, and returns the step of each tap.
    Steps Follow(std::size_t mostTaps = 99) {
        Steps taps;
        WaitUntil([] { return Step().has_value(); });
        // A limit lets a test stop partway: Follow(2) from step 0 can return {0, 1} with the
        // lesson still on.
        while (taps.size() < mostTaps) {
            if (pupil == Pupil::Restless && Step()) Fidget();
            // After the last tap no hand comes, so the end of the tutorial must satisfy this wait
            // too.
            WaitUntil([this] { return !Step() || Shows("hand"); });
            if (!Step()) break;
            Wait(1.2);
            ExpectReadableHint();
            if (pupil == Pupil::Restless) Fidget();
            // The step is noted before the tap, since the tap may move the tutorial on.
            taps.push_back(*Step());
            driver::FollowHand(*this);
        }
        return taps;
    }

    Pupil pupil = Pupil::Calm;

private:
    void ExpectReadableHint() {
        SCOPED_TRACE(testing::Message() << "step " << *Step());
        EXPECT_TRUE(CanTap("hint/target") || CanTap("hint/ok"));
        for (const driver::UiItem& item : Ui()) {
            if (item.path.find("/hint/") == std::string::npos) continue;
            EXPECT_FALSE(item.overflow) << item.path;
            EXPECT_NE(item.text, "") << item.path;
        }
        // A hint answered by its ok button has no target, and so no hole to measure.
        if (!Shows("hint/target")) return;
        const auto hole = engine::Scenes::Find("stage/shade")->Get<engine::Image>()->hole;
        // The hand must point inside the hole in the shade, and the hole itself must stay small
        // enough to single something out.
        EXPECT_LT(engine::Distance(hole->centre, engine::Scenes::Find("stage/hand")->CanvasPosition()), hole->radius);
        EXPECT_LT(hole->radius, 220);
    }

    void Fidget() {
        const Vec2 screen = engine::Screen::Size();
        for (int tap = 0; tap < 12; ++tap) {
            const Vec2 point = screen * Vec2{share_(dice_), share_(dice_)};
            // Points on the target, the ok button or the pause button are left out, so that a
            // stray tap neither answers the hint nor opens the pause menu.
            if (!IsMeantForTapping(point)) Tap(point);
        }
        if (TutorialHC::Instance) {
            Tap("hud/pause");
            WaitAndTap("pause/continue");
            Wait(1);
        }
        Suspend();
        Skip(60);
        Resume();
        Wait(1);
        // The game may come back from the suspension with its pause menu open, which would hold up
        // the lesson.
        if (Shows("pause/continue")) {
            WaitAndTap("pause/continue");
            Wait(1);
        }
    }

    bool IsMeantForTapping(Vec2 point) const {
        return std::ranges::any_of(Ui(), [&](const driver::UiItem& item) {
            const bool isMeant = item.path.ends_with("hint/target") || item.path.ends_with("hint/ok") ||
                                 item.path.ends_with("hud/pause");
            return isMeant && item.rect.Contains(point);
        });
    }

    // The fixed seed gives each test the same sequence of stray points, so a failure can be
    // repeated.
    std::mt19937 dice_{7};
    // Shares from 0.01 to 0.99 keep taps off the very edge: on a screen 1000 wide, x runs from 10
    // to 990.
    std::uniform_real_distribution<float> share_{0.01f, 0.99f};
};

}  // namespace dunelark
