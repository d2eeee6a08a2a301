#pragma once

#include <string>
#include <vector>

#include "platform/geometry.h"

namespace platform {

struct Event {
    enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, Key, Text, Pause, Resume, Quit };

    Kind kind = Kind::Quit;
    Vec2 position{0};    // screen pixels from the top left
    int pointer = 0;     // 0 is the mouse or the first finger
    float wheel = 0;     // notches, positive away from the player
    std::string text{};  // what was typed, or a key's lower-case name: "escape", "space", "backspace", "return"
};

// The screen the game is shown on, and what the player does to it.
class Window {
public:
    virtual ~Window() = default;

    virtual std::vector<Event> PollEvents() = 0;
    virtual Vec2 SizeInPixels() const = 0;
    // The part that no notch or rounded corner hides.
    virtual Rect SafeArea() const = 0;
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
};

}  // namespace platform
