#include "core/kitchen_values.h"
#include "upgrades_fixture.h"

namespace dunelark {
namespace {

using ChestTest = UpgradesTest;

constexpr double kOpeningSeconds = 2.5;

// What the player reads of an open chest: its title, its coins and its claim button.
std::vector<driver::UiItem> ChestParts(const std::vector<driver::UiItem>& items) {
    std::vector<driver::UiItem> parts;
    for (const driver::UiItem& item : items) {
        for (const char* part : {"chest/panel/ribbon", "chest/coins", "chest/claim"}) {
            if (item.path.find(part) != std::string::npos) parts.push_back(item);
        }
    }
    return parts;
}

float RibbonWidth(const std::vector<driver::UiItem>& items) {
    for (const driver::UiItem& item : items) {
        if (item.path.ends_with("chest/panel/ribbon")) return item.rect.Size().x;
    }
    return 0;
}

// The chest grows into place over the whole of its opening and never beyond its full size, and every part of it stays
// on the screen, whatever its shape. Once grown, it opens again at full size.
TEST_F(ChestTest, TheChestGrowsSteadilyToItsFullSizeAsItOpensAndStaysOnTheScreen) {
    GoToMap(45);
    for (const KitchenValue& value : KitchenValues::Of(kBbqRestaurant)) {
        if (value.item) *value.item = 3;
    }
    OpenScreen(kBbqRestaurant);
    constexpr double kStep = 0.1;
    const struct {
        const char* gift;
        Vec2 screen;
    } openings[] = {{"upgrade/gift/1", {1280, 720}}, {"upgrade/gift/2", {1024, 768}}, {"upgrade/gift/3", {1280, 500}}};
    for (bool first = true; const auto& opening : openings) {
        SCOPED_TRACE(opening.gift);
        device.window().size = opening.screen;
        Wait(0.5);
        Tap(opening.gift);
        std::vector<float> widths;
        for (int step = 0; step * kStep < kOpeningSeconds + 0.3; ++step) {
            const std::vector<driver::UiItem> items = Ui();
            widths.push_back(RibbonWidth(items));
            for (const driver::UiItem& part : ChestParts(items)) {
                const auto& rect = part.rect;
                EXPECT_TRUE(rect.min.x >= 0 && rect.min.y >= 0 && rect.max.x <= opening.screen.x &&
                            rect.max.y <= opening.screen.y)
                    << part.path << " at step " << step;
            }
            Wait(kStep);
        }
        const float full = RibbonWidth(Ui());
        ASSERT_GT(full, 0);
        for (std::size_t step = 0; step < widths.size(); ++step) {
            EXPECT_LE(widths[step], full + 1) << "step " << step;
            if (step > 0) {
                EXPECT_GE(widths[step], widths[step - 1] - 1) << "step " << step;
            }
            if (!first) {
                EXPECT_NEAR(widths[step], full, 1) << "step " << step;
            }
        }
        if (first) {
            EXPECT_LT(widths.front(), 0.9f * full) << "it starts a little small";
            EXPECT_LT(widths.at(std::size_t(2 / kStep)), full - 1) << "it is still growing after 2 s";
        }
        Tap("chest/claim");
        Wait(1);
        first = false;
    }
}

}  // namespace
}  // namespace dunelark
