// The yardstick. It links nothing but SDL, so that its launch and its memory owe nothing to the game's libraries.

#include <SDL.h>

#include "picture.h"
#include "report.h"

using namespace bench;

namespace {

// Static access suits pictures that are uploaded once and then only copied from.
SDL_Texture* Upload(SDL_Renderer* renderer, const Bitmap& bitmap, SDL_BlendMode blend) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
    // The pitch is the bytes in one row, four to a pixel: 1920 * 4 = 7680 for the background.
    SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), bitmap.width * 4);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture, blend);
    return texture;
}

}  // namespace

int main() {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, int(kScreen.x), int(kScreen.y), SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) {
        std::fprintf(stderr, "%s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    SDL_Texture* background = Upload(renderer, Background(), SDL_BLENDMODE_NONE);
    std::vector<SDL_Texture*> discs;
    for (int look = 0; look < kLooks; ++look) discs.push_back(Upload(renderer, Disc(look), SDL_BLENDMODE_BLEND));

    long frame = 0;
    // MillisecondsOf takes its work by value. Capturing by reference lets that copy advance the
    // same `frame` that ends the loop below.
    const auto draw = [&] {
        SDL_PumpEvents();
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, background, nullptr, nullptr);
        for (int sprite = 0; sprite < kSprites; ++sprite) {
            // PlaceOf counts from the middle with y upwards, SDL from the top left with y
            // downwards, hence the flip. Sprite 0 at frame 0 is at (-540, -288), so its corner is
            // (592 - 540, 312 + 288) = (52, 600).
            const Vec2 corner = (kScreen - kSpriteSize) / 2.f + PlaceOf(sprite, frame) * Vec2{1, -1};
            const SDL_FRect rect{corner.x, corner.y, kSpriteSize, kSpriteSize};
            SDL_RenderCopyF(renderer, discs[sprite % kLooks], nullptr, &rect);
        }
        SDL_RenderPresent(renderer);
        ++frame;
    };
    // Leaves `frame` at 1, so the loop below times 200 frames, 1 to 200.
    draw();
    // A reading of the clock, not a duration: the runner subtracts the time at which it started
    // this process.
    Report("ready", Milliseconds());
    while (frame <= kPictureFrames) Report("frame", MillisecondsOf(draw));
    Report("peak", PeakMemory());
    SDL_Quit();
}
