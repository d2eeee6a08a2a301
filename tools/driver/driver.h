#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "platform/headless/headless_platform.h"

namespace driver {

using engine::Rect;
using engine::Vec2;

// A command that cannot be carried out.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One thing on the screen.
struct UiItem {
    std::string path;
    Rect rect;              // in pixels from the top left
    bool tappable = false;  // a tap there reaches it
    std::optional<std::string> text, sprite;
    bool overflow = false;  // the text leaves its box or lacks a glyph
};

// Works whatever the engine shows as a player would, on the headless platform. Time passes only inside its calls.
// A `name` is the end of a visible object's path; a point is in screen pixels.
class Driver {
public:
    static constexpr double kFrame = 1.0 / 60;

    virtual ~Driver() = default;

    // Set it up before the launch (facts.kind, window().size), and read afterwards what left the game
    // (urlOpener().opened, analytics().events).
    platform::HeadlessPlatform device;
    std::uint64_t seed = 1;
    std::function<void()> afterFrame;

    // Time
    void Frame();
    void Wait(double seconds);
    // Runs frames until `done`, and says whether it came to that.
    bool RunUntil(const std::function<bool()>& done, double timeoutSeconds);
    // Until it can be tapped and has come to rest. Refused when the time is up.
    void WaitFor(std::string_view name, double timeoutSeconds = 30);
    void Skip(double seconds);  // only the wall clock
    void SetClock(std::string_view date);
    double SecondsRun() const { return double(frames_) * kFrame; }

    // Input. A name is refused when its object is absent, off the screen or covered.
    void Tap(std::string_view name);
    void Tap(Vec2 point);
    void Hold(std::string_view name, double seconds);
    void Drag(Vec2 from, Vec2 to, double seconds = 0.25);
    void Wheel(Vec2 point, float notches);
    void Type(std::string_view text);
    void Key(std::string_view name);  // "escape", "space", "backspace", "return"
    void Suspend();
    void Resume();
    // As when the player drags the window to another size; the game sees it in the next frame.
    void Resize(Vec2 pixels);
    // Random taps, drags, suspends and clock jumps. They come from the seed, but not from the game's generator.
    // Refused as soon as a number in the save that the game reads is below zero.
    void Monkey(double seconds);
    // Each button of the scenes that the monkey has been in, shown or not, and how often it has aimed a tap at it.
    const std::map<std::string, int>& MonkeyTaps() const { return monkeyTaps_; }

    // Looking
    std::vector<UiItem> Ui() const;  // from back to front
    // It, or something in it, is drawn or takes taps on the screen.
    bool Shows(std::string_view name) const;
    // Where a tap reaches it, if anywhere.
    std::optional<Vec2> TapPoint(std::string_view name) const;
    // A tap reaches it, and it is not switched off.
    bool CanTap(std::string_view name) const;
    // The first label, and the first picture, at or in it. Refused when there is none.
    std::string TextOf(std::string_view name) const;
    std::string SpriteOf(std::string_view name) const;
    bool ShowsText(std::string_view text) const;  // within any label
    void Shot(const std::string& file);

    // Listening. A clip is the end of a path under assets/audio, without the ending: "coin".
    int TimesHeard(std::string_view clip);  // started above zero volume
    bool IsSounding(std::string_view clip);

protected:
    // Does what the screen asks for, for a while. By chance alone the monkey would never see a level won or lost.
    virtual void Behave(double /*seconds*/, bool /*lazily*/) {}
    // The engine's share of a frame.
    virtual void RunFrame();
    // Whether the game reads the key. One that it does not read is left as a later build may have written it.
    virtual bool Reads(std::string_view /*key*/) const { return true; }

private:
    class Ape;

    Vec2 RequireTapPoint(std::string_view name) const;
    void RequireOnScreen(Vec2 point) const;
    void Press(Vec2 point, double seconds);

    long frames_ = 0;
    unsigned monkeyRuns_ = 0;
    std::map<std::string, int> monkeyTaps_;
};

}  // namespace driver
