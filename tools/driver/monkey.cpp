/*
 * Plays at random for a set time: each round does one weighted deed, waits a little and then
 * checks the saved numbers. Its choices come from a generator of its own, seeded from the driver,
 * while the tap counts live in the driver and carry over from run to run. Those counts steer it
 * towards buttons it has seldom tried. Time is measured in frames run, so jumps of the wall clock
 * neither shorten nor lengthen a run.
 */
#include <fmt/core.h>

#include <algorithm>
#include <random>

#include "driver/driver.h"
#include "engine/input/pointer.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/scenes.h"
#include "engine/time/date_time.h"

namespace driver {
namespace {

using engine::DateTime;

// Numbered buttons, such as the map's levels, count as one.
std::string KindOf(std::string path) {
    // "Map/Level7" and "Map/Level12" both become "Map/Level".
    std::erase_if(path, [](char letter) { return letter >= '0' && letter <= '9'; });
    return path;
}

void NoteButtons(std::map<std::string, int>& taps) {
    engine::Scenes::World().ForEach([&](engine::Object& object) {
        for (const auto& handler : object.GetEach<engine::PointerHandler>()) {
            // try_emplace adds a zero for a new kind and leaves an existing count alone, so a
            // button that was never aimed at still appears in the result.
            if (handler->TakesTaps()) taps.try_emplace(KindOf(object.Path()));
        }
    });
}

}  // namespace

class Driver::Ape {
public:
    // The run counter makes a second run on the same driver differ from the first: seed 1 gives
    // 7919, then 7920.
    Ape(Driver& driver, double seconds)
        : driver_(driver), chance_(driver.seed * 7919 + driver.monkeyRuns_++), end_(driver.SecondsRun() + seconds) {}

    void Run() {
        // Half of the runs open with skilled play, for at most half of their time, so that the
        // random deeds start from further into the game.
        if (Below(2) == 0) driver_.Behave(std::min(Between(8, 40), SecondsLeft() / 2), false);
        // Time moves in whole frames, so a remainder below half a frame counts as none. Scene
        // starts at -1 so that the first round notes the buttons too.
        for (int scene = -1; SecondsLeft() > kFrame / 2;) {
            if (std::exchange(scene, engine::Scenes::ActiveIndex()) != engine::Scenes::ActiveIndex())
                NoteButtons(driver_.monkeyTaps_);
            DoSomething();
            driver_.Wait(std::min(Pause(), SecondsLeft()));
            RequireNoDebt();
        }
    }

private:
    void RequireNoDebt() const {
        for (const std::string& key : engine::Prefs::Keys()) {
            const int value = engine::Prefs::GetInt(key);
            if (value < 0 && driver_.Reads(key)) throw Refusal(fmt::format("{} is {}", key, value));
        }
    }

    void DoSomething() {
        struct Deed {
            int percent;
            void (Ape::*act)();
        };
        // The percentages must add up to 100, or some rolls would do nothing. A roll of 72 goes to
        // 12, then 2, then -8, and lands on TapAnywhere.
        constexpr Deed kDeeds[] = {{60, &Ape::TapButton},  {10, &Ape::Drum}, {10, &Ape::TapAnywhere},
                                   {2, &Ape::Behave},      {7, &Ape::Drag},  {2, &Ape::TurnWheel},
                                   {4, &Ape::UseKeyboard}, {3, &Ape::Leave}, {2, &Ape::JumpClock}};
        int roll = Below(100);
        for (const Deed& deed : kDeeds) {
            roll -= deed.percent;
            if (roll < 0) return (this->*deed.act)();
        }
    }

    // Mostly a hurried tapper, who now and then lets things happen.
    double Pause() { return Below(10) == 0 ? Between(0.5, 3) : Between(0, 0.3); }

    // It is curious: the less it has tapped a button, the likelier it is to.
    std::optional<Vec2> ChooseButton() {
        std::vector<UiItem> items = driver_.Ui();
        std::erase_if(items, [](const UiItem& item) { return !item.tappable; });
        const UiItem* chosen = nullptr;
        std::map<std::string, int> alike;
        for (const UiItem& item : items) ++alike[KindOf(item.path)];
        double total = 0;
        for (const UiItem& item : items) {
            const std::string kind = KindOf(item.path);
            // Buttons of one kind share the weight of a single button, and earlier taps divide it
            // further: one of ten alike, tapped four times as a kind, weighs 1 / 10 / 5 = 0.02.
            const double appeal = 1.0 / alike[kind] / (1 + driver_.monkeyTaps_[kind]);
            total += appeal;
            // A weighted draw in one pass: each item replaces the choice with the chance appeal /
            // total so far. The first is always taken, so chosen is null only when nothing is
            // tappable. With weights 1 and 0.5, the second wins a third of the time.
            if (Between(0, total) <= appeal) chosen = &item;
        }
        if (!chosen) return std::nullopt;
        ++driver_.monkeyTaps_[KindOf(chosen->path)];
        // The middle of the part on the screen, without a test of what lies on top there, so
        // something else may take the tap.
        return chosen->rect.Intersection(Screen()).Centre();
    }

    // AnyPoint is evaluated even when a button is found, and draws two numbers. Making it lazy
    // would change what a given seed plays.
    void TapButton() { driver_.Tap(ChooseButton().value_or(AnyPoint())); }

    // The same button again, or others, before the screen has had time to answer.
    void Drum() {
        // Both points are chosen, and counted, before the first tap, which may change the screen.
        // Two to five taps follow in all.
        const Vec2 first = ChooseButton().value_or(AnyPoint()), second = ChooseButton().value_or(AnyPoint());
        driver_.Tap(first);
        for (int left = 1 + Below(4); left > 0; --left) driver_.Tap(Below(2) == 0 ? first : second);
    }

    void TapAnywhere() { driver_.Tap(AnyPoint()); }

    void Behave() {
        const double seconds = Below(4) == 0 ? 200 : Between(1, 20);
        driver_.Behave(std::min(seconds, SecondsLeft()), Below(2) == 0);
    }

    void Drag() {
        const Vec2 from = AnyPoint(), to = AnyPoint();
        driver_.Drag(from, to, Between(0.05, 0.5));
    }

    void TurnWheel() {
        const Vec2 point = AnyPoint();
        driver_.Wheel(point, float(Between(-8, 8)));
    }

    void UseKeyboard() {
        constexpr std::string_view kKeys[] = {"escape", "backspace", "return", "space"};
        constexpr std::string_view kTexts[] = {"a", "7", "é@ü.nø", "'; \"<&>%s{0}"};
        if (Below(3) != 0) return driver_.Key(kKeys[Below(std::size(kKeys))]);
        driver_.Type(kTexts[Below(std::size(kTexts))]);
    }

    void Leave() {
        driver_.Suspend();
        // A jump here happens while the game is suspended, so it meets the new time on its return.
        if (Below(2) == 0) JumpClock();
        driver_.Resume();
    }

    // Backwards too: players set their clocks.
    void JumpClock() {
        constexpr double kJumps[] = {DateTime::kMinute, DateTime::kHour, 2 * DateTime::kDay, -DateTime::kDay};
        const double longest = kJumps[Below(std::size(kJumps))];
        driver_.Skip(longest * Between(0, 1));
    }

    double SecondsLeft() const { return end_ - driver_.SecondsRun(); }
    Rect Screen() const { return {{0, 0}, driver_.device.window().size}; }
    Vec2 AnyPoint() { return Screen().max * Vec2{Between(0, 1), Between(0, 1)}; }
    // Plain arithmetic instead of the standard distributions, whose results differ between
    // libraries, so a seed draws the same numbers everywhere. The count must be above zero.
    int Below(int count) { return int(chance_() % count); }
    // Moves in steps of a ten-thousandth and stops short of the upper end. AnyPoint relies on
    // that: on a width of 1280 the largest x is about 1279.87, still on the screen.
    double Between(double least, double most) { return least + (most - least) * Below(10'000) / 10'000; }

    Driver& driver_;
    std::mt19937_64 chance_;
    double end_;
};

void Driver::Monkey(double seconds) {
    Ape(*this, seconds).Run();
}

}  // namespace driver
