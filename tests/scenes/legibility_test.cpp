/*
 * Tours the upgrade screens and the shop in three window shapes and measures how large their words
 * come out in each language. The tour calls back at each screen, and the labels drawn there are
 * typeset again in every language without leaving it. Sizes are compared in screen pixels, so the
 * label's own scale and the window both count.
 */
#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "driver/tour/tour.h"
#include "engine/text/localization.h"
#include "engine/text/typesetter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/text.h"
#include "support/play_test.h"

namespace {

namespace Localization = engine::Localization;

// The font size, in screen pixels, below which a word is hard to read on a tablet held at arm's length.
constexpr float kReadablePixels = 12.5f;

// The upgrade screens and the shop are full of small words: names on tiles, prices, counts on packs.
constexpr std::string_view kPopups[] = {"/popups/upgrades/", "/popups/shop/"};

using Shape = std::pair<int, int>;

class Legibility : public PlayTest, public testing::WithParamInterface<std::tuple<Shape, const char*>> {
protected:
    // Each label as drawn now, and in every other language.
    void CheckEveryLanguage(const std::string& screen) {
        // The list is made once and holds on to the labels, not their words. CheckPixels reads the
        // text anew after each change of language, so SetLanguage has to reach the labels at once,
        // with no frame in between.
        const engine::DrawList list(engine::DrawList::Content::Graphics);
        for (const Localization::Language& language : Localization::Languages()) {
            Localization::SetLanguage(language.name);
            for (const engine::DrawList::Item& item : list.Items()) {
                const auto* label = dynamic_cast<const engine::Text*>(item.graphic);
                if (label && InPopup(*label)) CheckPixels(*label, engine::Length(item.toCanvas.yAxis), screen);
            }
        }
        // The tour goes on from here, and would otherwise do so in the last language of the list.
        Localization::SetLanguage("English");
    }

private:
    static bool InPopup(const engine::Text& label) {
        const std::string path = label.object().Path();
        return std::ranges::any_of(kPopups,
                                   [&](std::string_view popup) { return path.find(popup) != std::string::npos; });
    }

    void CheckPixels(const engine::Text& label, float scale, const std::string& screen) {
        const std::string& text = label.GetText();
        const engine::Vec2 box = label.object().LocalRect().Size();
        // Many labels come back on later screens. A text with the same box, style size and scale
        // is measured once per test; insertion reports false for a repeat.
        if (text.empty() || !tried_.emplace(text, box.x, box.y, label.style.size, scale).second) return;
        // Takes the size that the typesetter settles on for this box, not the one the style asks
        // for. A size of 20 at scale 0.5 and 1.25 pixels per unit gives 12.5, which just passes.
        const float pixels =
            engine::TypesetText(text, label.style, box, 1).Size() * scale * engine::Screen::PixelsPerUnit();
        EXPECT_GE(pixels, kReadablePixels)
            << fmt::format("{}: \"{}\" on {} ({})", Localization::CurrentCode(), text, screen, label.object().Path());
    }

    std::set<std::tuple<std::string, float, float, float, float>> tried_;
};

TEST_P(Legibility, WordsOfUpgradesAndShopAreReadableOnEveryShape) {
    const auto [shape, leg] = GetParam();
    device.window().size = {float(shape.first), float(shape.second)};
    UseShippedDatabase();
    Launch();
    driver::TakeTour(
        *this,
        [this](const std::string& screen) {
            if (screen.starts_with("upgrades") || screen.starts_with("shop")) CheckEveryLanguage(screen);
        },
        leg);
}

INSTANTIATE_TEST_SUITE_P(Tour, Legibility,
                         testing::Combine(testing::Values(Shape{1024, 768}, Shape{1280, 720}, Shape{1680, 720}),
                                          testing::Values("upgrades", "shop")),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, hence a
                             // form such as shop_1024x768.
                             const Shape shape = std::get<0>(info.param);
                             return fmt::format("{}_{}x{}", std::get<1>(info.param), shape.first, shape.second);
                         });

}  // namespace
