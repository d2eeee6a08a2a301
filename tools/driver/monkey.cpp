#include <algorithm>
#include <random>

#include "driver/driver.h"
#include "engine/time/date_time.h"

namespace driver {
namespace {

using engine::DateTime;

class Ape {
public:
    Ape(Driver& driver, unsigned run) : driver_(driver), chance_(driver.seed * 7919 + run) {}

    void DoSomething() {
        struct Deed {
            int percent;
            void (Ape::*act)();
        };
        constexpr Deed kDeeds[] = {{65, &Ape::TapSomething}, {17, &Ape::TapAnywhere}, {10, &Ape::Drag},
                                   {3, &Ape::UseKeyboard},   {3, &Ape::Leave},        {2, &Ape::JumpClock}};
        int roll = Below(100);
        for (const Deed& deed : kDeeds) {
            roll -= deed.percent;
            if (roll < 0) return (this->*deed.act)();
        }
    }

    // Mostly a hurried tapper, who now and then lets things happen.
    double Pause() { return Below(10) == 0 ? Between(0.5, 3) : Between(0, 0.3); }

private:
    void TapSomething() {
        std::vector<UiItem> items = driver_.Ui();
        std::erase_if(items, [](const UiItem& item) { return !item.tappable; });
        if (items.empty()) return TapAnywhere();
        driver_.Tap(items[Below(int(items.size()))].rect.Intersection(Screen()).Centre());
    }

    void TapAnywhere() { driver_.Tap(AnyPoint()); }

    void Drag() {
        const Vec2 from = AnyPoint(), to = AnyPoint();
        driver_.Drag(from, to, Between(0.05, 0.5));
    }

    void UseKeyboard() {
        constexpr std::string_view kKeys[] = {"escape", "backspace", "return"};
        constexpr std::string_view kTexts[] = {"a", "7", "é@ü.nø", "'; \"<&>%s{0}"};
        if (Below(2) == 0) return driver_.Key(kKeys[Below(std::size(kKeys))]);
        driver_.Type(kTexts[Below(std::size(kTexts))]);
    }

    void Leave() {
        driver_.Suspend();
        if (Below(2) == 0) JumpClock();
        driver_.Resume();
    }

    // Backwards too: players set their clocks.
    void JumpClock() {
        constexpr double kJumps[] = {DateTime::kMinute, DateTime::kHour, 2 * DateTime::kDay, -DateTime::kDay};
        const double longest = kJumps[Below(std::size(kJumps))];
        driver_.Skip(longest * Between(0, 1));
    }

    Rect Screen() const { return {{0, 0}, driver_.device.window().size}; }
    Vec2 AnyPoint() { return Screen().max * Vec2{Between(0, 1), Between(0, 1)}; }
    int Below(int count) { return int(chance_() % count); }
    double Between(double least, double most) { return least + (most - least) * Below(10'000) / 10'000; }

    Driver& driver_;
    std::mt19937_64 chance_;
};

}  // namespace

void Driver::Monkey(double seconds) {
    Ape ape(*this, monkeyRuns_++);
    for (const double end = SecondsRun() + seconds; SecondsRun() < end - kFrame / 2;) {
        ape.DoSomething();
        Wait(std::min(ape.Pause(), end - SecondsRun()));
    }
}

}  // namespace driver
