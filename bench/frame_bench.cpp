// One picture, a background and 150 moving sprites, drawn by a bare SDL loop and by the engine.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "engine/application.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "platform/sdl/sdl_platform.h"

namespace {

using engine::Vec2;
using platform::Bitmap;

constexpr Vec2 kScreen{1280, 720};
// The sprites fill 10 rows of 15, and take the 10 looks in turn. Each benchmark draws 5 + 60 = 65
// frames, of which the last 60 are timed.
constexpr int kSprites = 150, kLooks = 10, kWarmUpFrames = 5, kFrames = 60;
constexpr float kSpriteSize = 96, kDensity = 1.5f, kFrameSeconds = 1.f / 60;

// Opaque, or a disc with a soft edge.
Bitmap Paint(Vec2 size, int look, bool disc) {
    // At 1.5 pixels to a unit the background is 1920 by 1080 pixels, and a disc 144 by 144.
    Bitmap bitmap{int(size.x * kDensity), int(size.y * kDensity)};
    const Vec2 centre = size * kDensity / 2.f;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // The edge fades over the outer 4 pixels. In a disc centre.x is 72, so a pixel 68 or
            // less from the centre is opaque, one at 70 has a cover of 0.5 and an alpha of 127,
            // and one at 72 or more is clear.
            const float cover = disc ? std::clamp((centre.x - engine::Distance(Vec2(x, y), centre)) / 4, 0.f, 1.f) : 1;
            // Red and green keep only the low byte of x and y, so the pattern repeats every 256
            // pixels. Blue tells the looks apart and stays within a byte: 25 * 9 = 225.
            bitmap.pixels.insert(bitmap.pixels.end(), {std::uint8_t(x), std::uint8_t(y), std::uint8_t(25 * look),
                                                       std::uint8_t(255 * cover)});
        }
    }
    return bitmap;
}

Bitmap Background() {
    return Paint(kScreen, 0, false);
}

Bitmap Disc(int look) {
    return Paint(Vec2{kSpriteSize}, look, true);
}

// From the middle of the screen.
Vec2 PlaceOf(int sprite, long frame) {
    // One radian for each second of frames, with the sprite's number as its head start, so that
    // neighbours are out of step. A full circle takes about 377 frames.
    const float angle = float(sprite) + float(frame) * kFrameSeconds;
    // Columns run from -7 to 7 and rows from -4.5 to 4.5, by whole-number division: sprite 149 is
    // in column 14 and row 9, so it circles (560, 288) at a radius of 20.
    return Vec2(sprite % 15 - 7, sprite / 15 - 4.5) * Vec2{80, 64} + Vec2{std::cos(angle), std::sin(angle)} * 20.f;
}

template <class Frame>
void Measure(benchmark::State& state, Frame frame) {
    // These frames are run before the first KeepRunning, which starts the timer, so first-use
    // costs are not counted.
    for (int i = 0; i < kWarmUpFrames; ++i) frame();
    while (state.KeepRunning()) frame();
}

SDL_Texture* Upload(SDL_Renderer* renderer, const Bitmap& bitmap, SDL_BlendMode blend) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
    // Rows are tightly packed, four bytes to a pixel, just as Paint appends them.
    SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), bitmap.width * 4);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture, blend);
    return texture;
}

void BareFrame(benchmark::State& state) {
    // Subsystems are counted by SDL, so this start is matched by the SDL_QuitSubSystem at the end,
    // and the other benchmark can start video for itself in the same process.
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, int(kScreen.x), int(kScreen.y), SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) throw std::runtime_error(SDL_GetError());
    SDL_Texture* background = Upload(renderer, Background(), SDL_BLENDMODE_NONE);
    std::vector<SDL_Texture*> discs;
    for (int look = 0; look < kLooks; ++look) discs.push_back(Upload(renderer, Disc(look), SDL_BLENDMODE_BLEND));

    long frame = 0;
    // Measure copies the lambda. The captures are references, so the warm-up and the timed frames
    // advance one `frame`.
    Measure(state, [&] {
        SDL_PumpEvents();
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, background, nullptr, nullptr);
        for (int sprite = 0; sprite < kSprites; ++sprite) {
            // Turns a centre measured from the middle, y upwards, into a top left corner with y
            // downwards.
            const Vec2 corner = (kScreen - kSpriteSize) / 2.f + PlaceOf(sprite, frame) * Vec2{1, -1};
            const SDL_FRect rect{corner.x, corner.y, kSpriteSize, kSpriteSize};
            SDL_RenderCopyF(renderer, discs[sprite % kLooks], nullptr, &rect);
        }
        SDL_RenderPresent(renderer);
        ++frame;
    });

    // This also frees the textures made with the renderer, so they need no calls of their own. It
    // comes before the window that it draws to.
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

class Wanderer : public engine::Component {
public:
    explicit Wanderer(int number) : number_(number) {}

private:
    // Works from the frame count alone, so the path does not depend on how long frames take.
    void Update() override { object().position = PlaceOf(number_, engine::Time::FrameCount()); }

    int number_;
};

void BuildScene(engine::Object& root) {
    root.AddChild("background").Stretched().Add<engine::Image>(engine::Sprite("background", Background()));
    std::vector<engine::Sprite> discs;
    for (int look = 0; look < kLooks; ++look) discs.emplace_back("disc", Disc(look));
    for (int sprite = 0; sprite < kSprites; ++sprite) {
        engine::Object& object = root.AddChild("sprite").Sized(Vec2{kSpriteSize});
        object.Add<engine::Image>(discs[sprite % kLooks]);
        object.Add<Wanderer>(sprite);
    }
}

void EngineFrame(benchmark::State& state) {
    // Set before the platform is made, so that SDL finds it when it picks an audio driver and
    // needs no sound card.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform::SdlPlatform desktop(platform::DescribeDesktop(), {.title = "engine", .size = kScreen, .vsync = false});
    engine::Application::Startup(desktop, 1);
    engine::Scenes::Register(0, BuildScene);
    engine::Scenes::Load(0);
    Measure(state, [] {
        engine::Application::RunFrame(kFrameSeconds);
        engine::Application::Draw();
    });
    // The engine was started on `desktop`, which is destroyed on return, so it has to stop first.
    engine::Application::Shutdown();
}

// A fixed count keeps the library from choosing its own, so both benchmarks draw the same frames.
// Real time also counts the waits that processor time leaves out.
BENCHMARK(BareFrame)->Iterations(kFrames)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(EngineFrame)->Iterations(kFrames)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
