#pragma once

#include <string>
#include <string_view>

#include "engine/math.h"

namespace platform {
struct Event;
}

// What the player did in this frame, for those who ask rather than listen.
namespace engine::Input {

// The mouse or the first finger.
bool PointerWentDown();
bool PointerIsDown();
Vec2 PointerPixels();

bool KeyWentDown(std::string_view name);  // "escape", "space", "backspace", "return"
const std::string& TypedText();

// When off, a second finger is ignored.
void SetMultiTouch(bool enabled);

// Only the engine calls these.
void BeginFrame();
void Handle(const platform::Event& event);
void CancelPresses();

}  // namespace engine::Input
