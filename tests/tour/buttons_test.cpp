#include <set>

#include "driver/tour/tour.h"
#include "support/play_test.h"

namespace {

class EveryButton : public PlayTest, public testing::WithParamInterface<const char*> {
protected:
    // Each tap is made in a copy of the process, so the tour goes on undisturbed.
    void TryAll(const std::string& screen) {
        if (HasFailure()) return;  // a copy would inherit the failure
        // Buttons do nothing while a level is being decided.
        if (screen == "win-cheer" || screen == "level-alarm") return;
        for (const driver::UiItem& item : Ui()) {
            if (!item.tappable || !tried_.insert(item.path).second) continue;
            support::InChildProcess([&] {
                const std::size_t before = device.sound().Played().size();
                Tap(item.path);
                Wait(0.3);
                EXPECT_GT(device.sound().Played().size(), before) << item.path << " on " << screen << " is silent";
            });
        }
    }

private:
    std::set<std::string> tried_;
};

TEST_P(EveryButton, IsHeardWhenTapped) {
    UseShippedDatabase();
    Launch();
    driver::TakeTour(
        *this, [this](const std::string& screen) { TryAll(screen); }, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Tour, EveryButton,
                         testing::Values("title", "map", "prelevel", "rewards", "upgrades", "shop", "services", "level",
                                         "hints", "kitchens"),
                         [](const auto& each) { return each.param; });

}  // namespace
