// The yardstick's picture, drawn by the engine.

#include "engine/application.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "picture.h"
#include "platform/sdl/sdl_platform.h"
#include "report.h"

using namespace bench;

namespace {

class Wanderer : public engine::Component {
public:
    explicit Wanderer(int number) : number_(number) {}

private:
    // The place comes afresh from the frame count, so no rounding error builds up, and the sprite
    // follows the same path as in the bare loop.
    void Update() override { object().position = PlaceOf(number_, engine::Time::FrameCount()); }

    int number_;
};

void BuildScene(engine::Object& root) {
    root.AddChild("background").Stretched().Add<engine::Image>(engine::Sprite("background", Background()));
    std::vector<engine::Sprite> discs;
    for (int look = 0; look < kLooks; ++look) discs.emplace_back("disc", Disc(look));
    for (int sprite = 0; sprite < kSprites; ++sprite) {
        engine::Object& object = root.AddChild("sprite").Sized(Vec2{kSpriteSize});
        // Sprites 0, 10, 20 and so on show the same look, as they do in the bare loop.
        object.Add<engine::Image>(discs[sprite % kLooks]);
        object.Add<Wanderer>(sprite);
    }
}

void RunFrame() {
    // A fixed step, whatever the frame really took, so that each run plays the same frames.
    engine::Application::RunFrame(kFrameSeconds);
    engine::Application::Draw();
}

}  // namespace

int main() {
    // With vsync on, a frame's time would include the wait for the display.
    platform::SdlPlatform desktop(platform::DescribeDesktop(), {.title = "engine", .size = kScreen, .vsync = false});
    engine::Application::Startup(desktop, 1);
    engine::Scenes::Register(0, BuildScene);
    engine::Scenes::Load(0);
    // One frame goes unreported, so that the work of a first frame stays out of the 200 figures.
    RunFrame();
    for (int frame = 0; frame < kPictureFrames; ++frame) Report("frame", MillisecondsOf(RunFrame));
    engine::Application::Shutdown();
}
