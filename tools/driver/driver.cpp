/*
 * Runs the game frame by frame on simulated time and feeds it input through the device's window.
 * Waiting of every kind goes through Frame, which moves the device's time on before the game runs.
 * The input methods push an event and then run at least one frame, so the game has had a frame to
 * handle it by the time they return. Skip and SetClock change only the wall clock and run no
 * frame.
 */
#include "driver/driver.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/application.h"
#include "engine/time/date_time.h"
#include "platform/renderer.h"

namespace driver {
namespace {

using Kind = platform::Event::Kind;

constexpr float kInaudible = 0.001f;

long FramesIn(double seconds) {
    constexpr double kRounding = 1e-4;
    // The small allowance keeps rounding errors from adding a frame: a quotient of 6.00001 gives 6
    // frames, while 6.5 gives 7. Zero seconds give none.
    return long(std::ceil(seconds / Driver::kFrame - kRounding));
}

bool IsKeyName(std::string_view name) {
    constexpr std::string_view kNamed[] = {"escape", "space", "backspace", "return", "tab",
                                           "delete", "left",  "right",     "up",     "down"};
    if (name.size() == 1) return (name[0] >= 'a' && name[0] <= 'z') || (name[0] >= '0' && name[0] <= '9');
    return std::ranges::find(kNamed, name) != std::end(kNamed);
}

bool IsClip(std::string_view file, std::string_view clip) {
    const std::string_view stem = file.substr(0, file.rfind('.'));
    // The clip must be the whole last part of the path: bell matches sounds/bell.ogg but not
    // sounds/doorbell.ogg. A file without a folder never matches.
    return stem.size() > clip.size() && stem.ends_with(clip) && stem[stem.size() - clip.size() - 1] == '/';
}

}  // namespace

void Driver::Frame() {
    // A server answers in real time, so the frames slow down while one is being asked.
    device.http().AwaitNews();
    device.PassTime(kFrame);
    ++frames_;
    RunFrame();
}

void Driver::RunFrame() {
    engine::Application::RunFrame(float(kFrame));
    if (afterFrame) afterFrame();
}

void Driver::Wait(double seconds) {
    for (long left = FramesIn(seconds); left > 0; --left) Frame();
}

bool Driver::RunUntil(const std::function<bool()>& done, double timeoutSeconds) {
    // The condition is tested before each frame and once more after the last, so a timeout of
    // three frames tests it four times, and a timeout of zero still tests it once.
    for (long left = FramesIn(timeoutSeconds); !done(); --left) {
        if (left <= 0) return false;
        Frame();
    }
    return true;
}

void Driver::WaitFor(std::string_view name, double timeoutSeconds) {
    constexpr float kRestingPixelsPerFrame = 1.5f;
    std::optional<Vec2> point;
    const auto rests = [&] {
        // Keeps the new point and compares it with the one from the frame before. The first test
        // has nothing to compare, so at least one frame passes, and a name that stops taking taps
        // starts over.
        const std::optional<Vec2> before = std::exchange(point, CanTap(name) ? TapPoint(name) : std::nullopt);
        return before && point && engine::Distance(*before, *point) < kRestingPixelsPerFrame;
    };
    if (RunUntil(rests, timeoutSeconds)) return;
    RequireTapPoint(name);
    throw Refusal(std::string(name) + " takes no taps");
}

void Driver::Skip(double seconds) {
    device.clock().seconds += seconds;
}

void Driver::SetClock(std::string_view date) {
    const std::optional<engine::DateTime> moment = engine::DateTime::Parse(date);
    if (!moment) throw Refusal("\"" + std::string(date) + "\" is not a date like 2026-03-10 12:00:00");
    device.clock().seconds = moment->LocalSeconds();
}

void Driver::Tap(std::string_view name) {
    Tap(RequireTapPoint(name));
}

void Driver::Tap(Vec2 point) {
    RequireOnScreen(point);
    Press(point, kFrame);
}

void Driver::Hold(std::string_view name, double seconds) {
    Press(RequireTapPoint(name), seconds);
}

void Driver::Press(Vec2 point, double seconds) {
    device.window().Push({Kind::PointerDown, point});
    // At least one frame must lie between the two events, so even a hold of 0 seconds lets the
    // game see the pointer down.
    Wait(std::max(seconds, kFrame));
    device.window().Push({Kind::PointerUp, point});
    Frame();
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
    RequireOnScreen(from);
    device.window().Push({Kind::PointerDown, from});
    Frame();
    const long steps = std::max(FramesIn(seconds), 1L);
    // The last step lies exactly on the target: four steps go to 0.25, 0.5, 0.75 and 1 of the way.
    for (long step = 1; step <= steps; ++step) {
        device.window().Push({Kind::PointerMove, engine::Lerp(from, to, float(step) / float(steps))});
        Frame();
    }
    device.window().Push({Kind::PointerUp, to});
    Frame();
}

void Driver::Wheel(Vec2 point, float notches) {
    RequireOnScreen(point);
    device.window().Push({.kind = Kind::Wheel, .position = point, .wheel = notches});
    Frame();
}

void Driver::Type(std::string_view text) {
    device.window().Push({.kind = Kind::Text, .text = std::string(text)});
    Frame();
}

void Driver::Key(std::string_view name) {
    std::string lowerCase(name);
    // tolower is undefined for negative values, which a plain char can have, hence the cast.
    for (char& letter : lowerCase) letter = char(std::tolower(static_cast<unsigned char>(letter)));
    if (!IsKeyName(lowerCase)) throw Refusal("there is no key named " + std::string(name));
    device.window().Push({.kind = Kind::Key, .text = lowerCase});
    Frame();
}

void Driver::Suspend() {
    device.window().Push({Kind::Pause});
    Frame();
}

void Driver::Resume() {
    device.window().Push({Kind::Resume});
    Frame();
}

void Driver::Resize(Vec2 pixels) {
    device.window().size = pixels;
    Frame();
}

void Driver::Shot(const std::string& file) {
    const std::string png = device.renderer().EncodePng(engine::Application::Screenshot());
    // The flush belongs to the test, since a write that fails may only show once the buffer is
    // emptied.
    if (!(std::ofstream(file, std::ios::binary) << png << std::flush)) throw Refusal("cannot write " + file);
}

int Driver::TimesHeard(std::string_view clip) {
    return int(std::ranges::count_if(device.sound().Played(), [&](const platform::RecordingSound::Sound& sound) {
        // Goes by the volume at the start, so a clip that began silent is not counted even if it
        // was turned up later. IsSounding goes by the current volume instead.
        return sound.startVolume > kInaudible && IsClip(sound.file, clip);
    }));
}

bool Driver::IsSounding(std::string_view clip) {
    const auto& played = device.sound().Played();
    for (int voice = 0; voice < int(played.size()); ++voice) {
        const platform::RecordingSound::Sound& sound = played[voice];
        if (device.sound().IsPlaying(voice) && sound.volume > kInaudible && IsClip(sound.file, clip)) return true;
    }
    return false;
}

}  // namespace driver
