/*
 * Builds a throwaway asset folder for each test and starts the engine on it. SetUp draws a few
 * bitmaps, encodes them with the device's renderer, and writes them through Write beside the JSON
 * that names and describes them. Only then does it point the device at the folder and run the base
 * SetUp. Tests rely on the exact sizes, keys and durations written here, so a change to one shifts
 * their expected numbers.
 */
#pragma once

#include "platform/renderer.h"
#include "support/engine_test.h"

// The engine on a handful of assets whose every pixel and key is known.
class SmallAssetsTest : public EngineTest {
protected:
    void SetUp() override {
        // Red, 30 pixels square, in a blue frame 10 wide.
        platform::Bitmap frame{30, 30};
        for (int i = 0; i < 30 * 30; ++i) {
            // i % 30 is the column and i / 30 the row, so i / 300 is the row's band of ten. Pixel
            // 315 is column 15 of row 10, and red; pixel 305 is column 5 of the same row, and
            // blue.
            const std::uint8_t red = i % 30 / 10 == 1 && i / 300 == 1 ? 255 : 0;
            frame.pixels.insert(frame.pixels.end(), {red, 0, std::uint8_t(255 - red), 255});
        }
        Write("art/frame.png", device.renderer().EncodePng(frame));
        // White and black by turns, at twice the density of the canvas.
        platform::Bitmap checks{200, 200};
        for (int i = 0; i < 200 * 200; ++i) {
            const std::uint8_t grey = (i % 200 + i / 200) % 2 == 0 ? 255 : 0;
            checks.pixels.insert(checks.pixels.end(), {grey, grey, grey, 255});
        }
        Write("art/checks.png", device.renderer().EncodePng(checks));
        Write("art/red.png", device.renderer().EncodePng({1, 1, {255, 0, 0, 255}}));
        Write("art/green.png", device.renderer().EncodePng({1, 1, {0, 255, 0, 255}}));
        // No absent.png is ever written, so the wall has one tile without a file. Its last tile
        // shows 0.4 to 0.6 of the frame, pixels 12 to 18, which lie wholly within the red middle.
        Write("art/index.json", R"({
            "UI/Frame": {"file": "frame.png", "size": [30, 30], "slice": [10, 10, 10, 10]},
            "wall": {"size": [4000, 1000], "tiles": [
                {"file": "absent.png", "place": [0, 0, 0.25, 1], "uv": [0, 0, 1, 1]},
                {"file": "green.png", "place": [0.25, 0, 0.5, 0.5], "uv": [0, 0, 1, 1]},
                {"file": "frame.png", "place": [0.5, 0.5, 1, 1], "uv": [0.4, 0.4, 0.6, 0.6]}]},
            "red": {"file": "red.png", "size": [100, 100]},
            "checks": {"file": "checks.png", "size": [100, 100]},
            "packages/Extra/green": {"file": "green.png", "size": [100, 100]}})");
        Write("rigs/flag.json", R"({
            "bones": [{"name": "root"}, {"name": "pole", "parent": "root"}, {"name": "tip", "parent": "pole", "x": 200}],
            "slots": [{"name": "cloth", "bone": "tip", "display": 0,
                       "displays": [{"sprite": "red"}, {"sprite": "packages/Extra/green"}]}],
            "clips": {"raise": {"duration": 1, "bones": {"pole": {"rotation": [[0, 0], [1, 90, "linear"]]}}},
                      "flutter": {"duration": 0.5, "loop": true}}})");
        Write("audio/bell.ogg", "");
        Write("locale/languages.json", R"([{"name": "English", "ownName": "English", "code": "en"},
                                           {"name": "French", "ownName": "Français", "code": "fr"}])");
        Write("locale/en.json", R"({"level": "Level {0}", "new": "New"})");
        // "new" is left out here so that the fallback on English can be seen.
        Write("locale/fr.json", R"({"level": "Niveau {0}"})");
        // The folder must be filled and named before the base SetUp runs. The device already has
        // to work by then, since it encoded the bitmaps above.
        device.facts.assetFolder = assets_.Path();
        EngineTest::SetUp();
    }

private:
    void Write(std::string_view file, std::string_view bytes) {
        std::filesystem::create_directories((assets_.Path() / file).parent_path());
        support::WriteFile(assets_ / file, bytes);
    }

    // Googletest makes a new fixture for each test, so no test sees files written by another.
    support::TempFolder assets_;
};
