#pragma once

#include <cstdint>
#include <functional>

#include "platform/platform.h"

namespace platform {
struct Bitmap;
}

// The running program: its platform and its frames.
namespace engine::Application {

// Reads the index of the packaged art and the translations; throws, naming the file, when one cannot be read.
// The platform must outlive Shutdown.
void Startup(platform::Platform& platform, std::uint64_t seed);
// For a notice that must show even when the packaged files are what is wrong: texts draw without them.
void StartupWithoutAssets(platform::Platform& platform, std::uint64_t seed);
// Pauses, tells every component that the program is ending, saves, and destroys every object.
void Shutdown();

platform::Platform& Platform();
const platform::System& System();

// Advances the game by one frame, without drawing: input, scene switch, Start, fixed steps, Update, timed calls,
// routines, tweens, LateUpdate, destruction, and the frame's changes to the save.
void RunFrame(float realSeconds);
// Draws the screen. Drawing never changes the game.
void Draw();
platform::Bitmap Screenshot();

bool IsPaused();
void Quit();
bool WantsToQuit();

}  // namespace engine::Application
