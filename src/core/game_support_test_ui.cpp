/*
 * Sets the alpha of images and texts, runs a number in a text from one value to another, binds a
 * button's click once, and answers whether the tablet layout is on from a flag in GameTestSetting.
 */
#include "core/game_support_test_ui.h"

#include <cmath>

#include "core/game_test_setting.h"
#include "engine/input/pointer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace dunelark {

void GameSupportTestUI::OnSetAlphaImageTest(const Ref<engine::Image>& image, float alpha) {
    image->color.a = alpha;
}

void GameSupportTestUI::OnSetAlphaText(const Ref<engine::Text>& text, float alpha) {
    text->color.a = alpha;
}

engine::Tween GameSupportTestUI::OnPlayCountEffect(int from, int to, float seconds, const Ref<engine::Text>& text,
                                                   std::string prefix, std::function<void()> done) {
    // The tween runs from 0 to 1 because a float cannot hold every balance.
    const auto show = [=](float share) {
        // Doubles hold every int exactly. From 100 to 200, a share of 0.5 shows 150, and a share
        // of 1 shows `to` itself.
        text->SetText(prefix + std::to_string(std::lround(std::lerp(double(from), double(to), double(share)))));
    };
    engine::Tween count = engine::tween::Value(text, 0, 1, seconds, show).Unscaled();
    if (done) count.OnComplete(text, std::move(done));
    return count;
}

void GameSupportTestUI::OnInitButton(engine::EventTrigger& trigger, std::function<void()> onClick) {
    // The first handler stays: a later call with another one drops it, so one click never runs
    // two.
    if (trigger.onClick.HasListeners()) return;
    trigger.onClick.Connect(trigger, [onClick = std::move(onClick)](const engine::PointerEvent&) { onClick(); });
}

bool GameSupportTestUI::OnCheckIPADDevice() {
    return GameTestSetting::isSceneIPAD;
}

}  // namespace dunelark
