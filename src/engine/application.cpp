/*
 * Holds the running platform and takes the game through each frame in a fixed order, with drawing
 * kept apart from advancing. One of the startup functions must come first, since Platform throws
 * until then, and Shutdown comes last. Pausing and quitting arrive as window events; a pause is
 * announced to the stage at once, while quitting only sets a flag to be polled.
 */
#include "engine/application.h"

#include <stdexcept>

#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "engine/random.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "engine/text/localization.h"
#include "engine/time/scheduler.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_list.h"
#include "platform/http.h"
#include "platform/renderer.h"
#include "platform/window.h"

namespace engine::Application {

namespace {

platform::Platform* thePlatform = nullptr;
bool paused = false;
bool wantsToQuit = false;
double nextFixedStep = 0;

// Whatever the window reports, pause and resume strictly alternate.
void SetPaused(bool pause) {
    if (pause == paused) return;
    paused = pause;
    // Presses end before the pause is announced, since their releases may never arrive.
    if (pause) Input::CancelPresses();
    Stage::AnnouncePause(pause);
}

void HandleEvents() {
    using Kind = platform::Event::Kind;
    Input::BeginFrame();
    for (const platform::Event& event : Platform().window().PollEvents()) {
        switch (event.kind) {
            case Kind::Pause: SetPaused(true); break;
            case Kind::Resume: SetPaused(false); break;
            case Kind::Quit: Quit(); break;
            default: Input::Handle(event);
        }
    }
}

void RunFixedSteps() {
    // Catches up with game time: a long frame runs several steps, a short one perhaps none.
    for (; nextFixedStep <= Time::Now(); nextFixedStep += Time::kFixedStep) Stage::RunFixedUpdates();
}

void PaintFrame() {
    Platform().renderer().BeginFrame();
    DrawList(DrawList::Content::Graphics).Paint();
}

}  // namespace

void Startup(platform::Platform& platform, std::uint64_t seed) {
    StartupWithoutAssets(platform, seed);
    Resources::ReadIndex(System().assetFolder);
    Localization::Load(System().assetFolder);
}

void StartupWithoutAssets(platform::Platform& platform, std::uint64_t seed) {
    thePlatform = &platform;
    paused = wantsToQuit = false;
    Random::Seed(seed);
    Screen::Refresh();
}

void Shutdown() {
    if (!thePlatform) return;
    SetPaused(true);
    Stage::AnnounceQuit();
    // The list is fetched anew after each removal, because destroying one root may remove or add
    // others.
    for (auto roots = Stage::World().Children(); !roots.empty(); roots = Stage::World().Children()) {
        Stage::DestroyNow(*roots.front());
    }
    // After the destruction, so that what objects save while ending is still written.
    Prefs::Commit();
    Prefs::Close();
    Scheduler::DropAll();
    tween::DropAll();
    Resources::ReleaseTexturesOutside({});
    thePlatform = nullptr;
}

platform::Platform& Platform() {
    if (!thePlatform) throw std::logic_error("the engine has not been started");
    return *thePlatform;
}

const platform::System& System() {
    return Platform().system();
}

void RunFrame(float realSeconds) {
    // Time moves first, so that the fixed steps and updates below work with this frame's time.
    Time::Advance(realSeconds);
    HandleEvents();
    Screen::FollowWindow();
    Faults::Guard([] { Platform().http().Poll(); });
    Scenes::AdvanceLoad();

    Stage::RunStarts();
    RunFixedSteps();
    Stage::RunUpdates();
    Scheduler::RunTimedCalls();
    Scheduler::ResumeRoutines();
    tween::AdvanceAll();
    // What was activated in this frame starts before it is first drawn.
    Stage::RunStarts();
    Stage::RunLateUpdates();
    Screen::Refresh();
    Scheduler::ResumeRoutinesAtEndOfFrame();

    // Near the end, so that an object doomed during the frame lasts until its updates, routines
    // and tweens are done.
    Stage::DestroyDoomed();
    Prefs::Commit();
}

void Draw() {
    Resources::ReadSomeAhead();
    PaintFrame();
    Platform().renderer().Present();
}

platform::Bitmap Screenshot() {
    // Paints without presenting, so the picture is read back but not put on the screen.
    PaintFrame();
    return Platform().renderer().ReadPixels();
}

bool IsPaused() {
    return paused;
}

void Quit() {
    wantsToQuit = true;
}

bool WantsToQuit() {
    return wantsToQuit;
}

}  // namespace engine::Application
