/*
 * Draws small pictures, rigs and labels and compares single pixels of a screenshot with expected
 * colours. Probes are given in canvas units, so the same ones hold at different screen sizes. Most
 * tests run twice, once for each way of drawing, while the one on reading ahead removes the files
 * to prove when they were read. The last test draws a mixed scene and saves it as a picture.
 */
#include <filesystem>

#include "engine/animation/rig.h"
#include "engine/application.h"
#include "engine/input/pointer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "small_assets.h"

using namespace engine;

namespace {

// Colours are written as 0xRRGGBB.
constexpr std::uint32_t kBlack = 0, kWhite = 0xFFFFFF, kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;

class PixelTest : public SmallAssetsTest {
protected:
    struct Probe {
        Vec2 point;  // on the canvas
        std::uint32_t rgb;
    };

    Image& Add(Sprite sprite, Vec2 at, Vec2 size) {
        return canvas().AddChild("image").At(at).Sized(size).Add<Image>(std::move(sprite));
    }

    // Takes one screenshot for the whole list, so the probes describe the same frame. Each channel
    // may be off by 6 out of 255 to allow for rounding and filtering.
    void ExpectPixels(std::initializer_list<Probe> probes) {
        const platform::Bitmap shot = Application::Screenshot();
        for (const auto& [point, rgb] : probes) {
            const Vec2 pixel = Screen::CanvasToPixels() * point;
            for (int channel = 0; channel < 3; ++channel) {
                // Pixels are stored row by row with four bytes each, and the fourth, alpha, is not
                // compared. Shifting by 16, 8 and 0 picks red, green and blue. A probe outside the
                // bitmap makes at() throw, or reads a neighbouring row if only x is out of range.
                EXPECT_NEAR(shot.pixels.at((int(pixel.y) * shot.width + int(pixel.x)) * 4 + channel),
                            rgb >> (16 - 8 * channel) & 0xFF, 6)
                    << "channel " << channel << " at " << point.x << ", " << point.y;
            }
        }
    }
};

// Each test draws for screenshots, and as for a window, where pictures are read on other threads.
class Drawing : public PixelTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        // The way of drawing is chosen before the base class sets up.
        if (GetParam()) device.DrawAsForAWindow();
        PixelTest::SetUp();
    }
};

INSTANTIATE_TEST_SUITE_P(Surfaces, Drawing, testing::Bool(),
                         [](const auto& info) { return info.param ? "AsForAWindow" : "ForScreenshots"; });

TEST_P(Drawing, ANineSliceKeepsItsBorderAtEveryScreenSize) {
    Add("ui/frame", {0, 0}, {400, 200});
    for (const Vec2 screen : {Vec2{1280, 720}, Vec2{1920, 1080}, Vec2{1024, 768}}) {
        device.window().size = screen;
        Frame();
        // The frame's left edge is at -200 and its top at 100. Probes 5 units inside hit the blue
        // border, and those 35 and 22 inside hit the red middle, whatever the screen size.
        ExpectPixels({{{-203, 0}, kBlack}, {{-195, 0}, kBlue}, {{-165, 0}, kRed}, {{0, 95}, kBlue}, {{0, 78}, kRed}});
    }
}

TEST_P(Drawing, FillsShowTheirShare) {
    for (const auto& [fill, x] :
         {std::pair{Image::Fill::FromLeft, -300}, {Image::Fill::FromBottom, 0}, {Image::Fill::Clockwise, 300}}) {
        Image& image = Add("red", {x, 0}, {200, 200});
        image.fill = fill;
        // 0.3 of 200 is 60, so the first picture is red from -400 to -340 and the second from -100
        // to -40. The clockwise one covers 108 degrees from the top: {390, -20} lies at about 103
        // and is red, {390, -40} at about 114 and is not.
        image.fillAmount = 0.3f;
    }
    ExpectPixels({{{-345, 0}, kRed},
                  {{-335, 0}, kBlack},
                  {{0, -45}, kRed},
                  {{0, -35}, kBlack},
                  {{350, 50}, kRed},
                  {{390, -20}, kRed},
                  {{390, -40}, kBlack},
                  {{250, 50}, kBlack}});
}

TEST_P(Drawing, HolesClipsAndFadesLetThroughWhatIsBehind) {
    Add(Sprite::Solid(), {0, 0}, {1280, 720});
    Object& window = canvas().AddChild("window").At({0, 100}).Sized({40, 40});
    window.Add<Clip>();
    window.AddChild("inside").Add<Image>("red");
    // Half red over white gives 0xFF8080.
    Add("red", {0, -100}, {50, 50}).object().alpha = 0.5f;
    Image& shade = Add(Sprite::Solid(), {0, 0}, {1280, 720});
    shade.color = Color::Hex(kBlue);
    // The hole has a radius of 200, so the probe at 130 looks through the shade and the one at 230
    // hits it.
    shade.hole = {{0, 0}, 200};
    ExpectPixels(
        {{{0, 110}, kRed}, {{0, 130}, kWhite}, {{0, -100}, 0xFF8080}, {{230, 0}, kBlue}, {{-635, 355}, kBlue}});
}

// The tile that is off the screen has no file, so reading it would count as missing.
TEST_P(Drawing, ABackdropReadsOnlyTheTilesInViewAndCanHideAllBehindIt) {
    Add(Sprite::Solid(), {0, 0}, {1280, 720});
    Image& wall = Add("wall", {0, 0}, {0, 0});
    // The probe at {5, 5} falls on a part of the wall that shows nothing, so the white behind
    // comes through.
    ExpectPixels({{{-5, 5}, kGreen}, {{5, -5}, kRed}, {{600, -350}, kRed}, {{5, 5}, kWhite}});
    // What lies behind is no longer drawn, so the same spot turns black.
    wall.hidesAllBehind = true;
    ExpectPixels({{{-5, 5}, kGreen}, {{5, 5}, kBlack}});
    // A wall that is itself see-through cannot hide what is behind it, so the white must return
    // although the flag is still set.
    wall.object().alpha = 0.5f;
    ExpectPixels({{{5, 5}, kWhite}});
    EXPECT_TRUE(Faults::Missing().empty());
}

TEST_P(Drawing, APictureDroppedToMakeRoomComesBack) {
    Image& image = Add("red", {0, 0}, {100, 100});
    ExpectPixels({{{0, 0}, kRed}});
    // A white picture of 36 million bytes takes the place of the red one. Six frames without the
    // red one give it time to be dropped, and it must then be read again.
    image.sprite = {"huge", {3000, 3000, std::vector<std::uint8_t>(3000 * 3000 * 4, 255)}};
    for (int frame = 0; frame < 6; ++frame) ExpectPixels({{{0, 0}, kWhite}});
    image.sprite = "red";
    ExpectPixels({{{0, 0}, kRed}});
}

// At its own size the screen shows a picture of twice its density as a mean, however much of it is kept. Drawn twice as
// large, every pixel of it shows again.
TEST_P(Drawing, APictureShownLargerThanItWasReadForIsReadInFull) {
    Image& image = Add("checks", {0, 0}, {100, 100});
    // Neighbouring pixels are both grey here, the mean of black and white squares too small to
    // show.
    ExpectPixels({{{0, 0}, 0x808080}, {{1, 0}, 0x808080}});
    image.object().Sized({200, 200});
    ExpectPixels({{{0, 0}, kWhite}, {{1, 0}, kBlack}, {{0, 1}, kBlack}});
}

TEST_P(Drawing, ARigShowsTheChosenPictureWhereItsBoneIs) {
    auto& rig = canvas().AddChild("flag").Add<Rig>("flag", "raise");
    // The cloth starts on the right and a second later is at the top, so a probe at each place
    // tells whether the picture follows its bone.
    ExpectPixels({{{200, 0}, kRed}, {{0, 200}, kBlack}});
    Wait(1);
    rig.SetDisplayIndex("cloth", 1);
    ExpectPixels({{{200, 0}, kBlack}, {{0, 200}, kGreen}});
    // -1 shows no picture at all.
    rig.SetDisplayIndex("cloth", -1);
    ExpectPixels({{{0, 200}, kBlack}});
}

TEST_P(Drawing, FilteringLeavesNoDarkRimAndAShrunkenPatternNoMoire) {
    Add(Sprite::Solid(), {0, 0}, {1280, 720});
    // One opaque white pixel beside a fully transparent black one, stretched until the two blend
    // in the middle. If the hidden black leaked into the blend, the spot would come out darker
    // than the white around it.
    Add({"edge", {2, 1, {255, 255, 255, 255, 0, 0, 0, 0}}}, {-300, 0}, {200, 200});
    platform::Bitmap stripes{512, 512};
    for (int i = 0; i < 512 * 512; ++i) {
        // 512 is a multiple of 4, so the white pixels line up as columns. One in four is white,
        // which makes a mean of 64, or 0x40; shrinking to 70 must give that same grey at each
        // probe.
        const std::uint8_t grey = i % 4 == 0 ? 255 : 0;
        stripes.pixels.insert(stripes.pixels.end(), {grey, grey, grey, 255});
    }
    Add({"stripes", stripes}, {0, 0}, {70, 70});
    ExpectPixels({{{-300, 0}, kWhite}, {{0, 0}, 0x404040}, {{1, 0}, 0x404040}, {{2, 0}, 0x404040}});
}

TEST_P(Drawing, ALabelsOutlineLiesAroundItsFill) {
    const TextStyle style{.size = 200, .fill = Color::Hex(kRed), .outline = Color::Hex(kGreen), .outlineWidth = 12};
    canvas().AddChild("label").Sized({400, 400}).Add<Text>(style).SetText("I");
    const platform::Bitmap shot = Application::Screenshot();
    std::string bands;
    for (int x = 0; x < shot.width; ++x) {
        const std::uint8_t* pixel = &shot.pixels[(360 * shot.width + x) * 4];
        // Fill is tested first, so a blend of red and green that is mostly red counts as fill.
        const char band = pixel[0] > 128 ? 'f' : pixel[1] > 100 ? 'o' : '.';
        // Adds a letter only when the band changes, so a row through the middle of the letter
        // shrinks to its order of bands, whatever their widths.
        if (!bands.ends_with(band)) bands += band;
    }
    EXPECT_EQ(bands, ".ofo.");
}

// The screen's right edge lies at 640, and what lies within a quarter of the screen beyond it is read ahead. The
// files are gone by the time the pictures come into view.
class ReadingAhead : public PixelTest {
protected:
    void SetUp() override {
        device.DrawAsForAWindow();
        PixelTest::SetUp();
    }
};

// The screen's right edge lies at 640. Of what the player drags, what lies within a quarter of the screen beyond it is
// read ahead; of what stays put, nothing is. The files are gone by the time the pictures come into view.
TEST_F(ReadingAhead, WhatIsAboutToScrollIntoViewIsReadBeforeItIsSeen) {
    // Taking drags is all it does, and that is what marks its children as things the player can
    // scroll.
    struct Strip final : PointerHandler {
        bool TakesDrags() const override { return true; }
    };
    Object& strip = canvas().AddChild("strip");
    strip.Add<Strip>();
    // A quarter of the screen is 320 units, so reading ahead reaches 960. This picture starts at
    // 710 and is read; the far one starts at 1150 and is not.
    strip.AddChild("near").At({760, 100}).Sized({100, 100}).Add<Image>("checks");
    strip.AddChild("far").At({1200, 100}).Sized({100, 100}).Add<Image>("packages/Extra/green");
    // As near as the first picture, but nothing drags it, so it must not be read ahead.
    Image& still = Add("red", {760, -100}, {100, 100});
    ExpectPixels({{{0, 0}, kBlack}});
    // Waits for the reads that the first frame began, so that removing the files cannot overtake
    // them.
    device.renderer().FinishReading();
    for (const char* file : {"checks.png", "green.png", "red.png"}) {
        std::filesystem::remove(device.facts.assetFolder + "/art/" + file);
    }
    // Brings the near picture to -100 and the far one to 340, both in view.
    strip.position = {-860, 0};
    still.object().position = {-100, -100};
    ExpectPixels({{{-100, 100}, 0x808080}, {{340, 100}, kBlack}, {{-100, -100}, kBlack}});
    EXPECT_EQ(Faults::Missing(), (std::vector<std::string>{"picture packages/Extra/green", "picture red"}));
    // These two misses were expected, so they are cleared before the test ends.
    Faults::Clear();
}

// Leaves <build>/showcase.png, for the eye.
TEST_F(EngineTest, ShowcaseOfScriptsSlicesFillsAndRigs) {
    canvas().AddChild("sky").Stretched().Add<Image>(Sprite::Solid()).color = Color::Hex(0x7FD4E8);
    canvas().AddChild("panel").At({-180, 0}).Sized({820, 620}).Add<Image>("ui/panel");
    const TextStyle style{.size = 56, .outline = Color::Hex(0x4A2616), .outlineWidth = 5};
    float y = 300;
    for (const char* words : {"Crème brûlée, 2 €", "Приятного аппетита!", "欢迎光临", "맛있게 드세요", "ยินดีต้อนรับ"}) {
        canvas().AddChild("label").At({-180, y -= 100}).Sized({700, 90}).Add<Text>(style).SetText(words);
    }
    auto& dial = canvas().AddChild("dial").At({440, 220}).Sized({160, 160}).Add<Image>("icons/coin");
    dial.fill = Image::Fill::Clockwise;
    dial.fillAmount = 0.7f;
    canvas().AddChild("chef").At({440, -280}).Add<Rig>("chef", "idle");

    const platform::Bitmap before = Application::Screenshot();
    Wait(0.4);
    // Two screenshots 0.4 s apart must differ, and the rig is the only thing in the scene that
    // moves.
    EXPECT_TRUE(Application::Screenshot().pixels != before.pixels) << "the rig stands still";
    // The text is read only when the check fails, that is, for an item that overflows.
    for (const driver::UiItem& item : Ui()) EXPECT_FALSE(item.overflow) << *item.text;
    Shot(support::BuildFolder() / "showcase.png");
}

}  // namespace
