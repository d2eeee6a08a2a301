#pragma once

#include <functional>
#include <string>

#include "engine/fwd.h"
#include "engine/tween/tween.h"

namespace dunelark {

// The timing that all popups share, and small helpers for screens.
struct GameSupportTestUI {
    // Seconds.
    static constexpr float timeStart = 0.5f, timeStart2 = 0.2f, timeStart3 = 0.3f;
    static constexpr float timeStart005 = 0.05f, timeStart15 = 0.15f;
    static constexpr float timeClose = 0.1f, timeClose15 = 0.15f, timeClose3 = 0.33f;
    static constexpr float timeFade = 0.4f;

    // Alphas.
    static constexpr float fadeAmount = 0.5f, fadeAmount0 = 0, fadeAmount1 = 1;

    // Scales.
    static constexpr Vec2 realScale{1, 1}, zezoScale{0, 0};
    static constexpr Vec2 startScale{1.02f, 1.02f}, startScale11{1.1f, 1.1f}, startScale12{1.2f, 1.2f};
    static constexpr Vec2 startScale1101{1, 1.01f}, startScale10797{1.08f, 0.97f};
    static constexpr Vec2 endScale{0.7f, 0.7f}, endScale09{0.9f, 0.9f};

    static void OnSetAlphaImageTest(const Ref<engine::Image>& image, float alpha);
    static void OnSetAlphaText(const Ref<engine::Text>& text, float alpha);
    // Counts on real time, showing the prefix and the number. `done` is not called once the text is destroyed.
    static engine::Tween OnPlayCountEffect(int from, int to, float seconds, const Ref<engine::Text>& text,
                                           std::string prefix = {}, std::function<void()> done = {});
    // Does nothing when the trigger's click is already bound.
    static void OnInitButton(engine::EventTrigger& trigger, std::function<void()> onClick);

    static bool OnCheckIPADDevice();
    // Nothing that asks needs a network, so none is looked for.
    static bool OnTestGetNetworkStatus() { return true; }
    // These events are not reported; those of GameTestSetting::OnLogEvent are.
    static void OnLogEvent(const std::string& /*eventName*/, int /*data*/ = 0) {}
};

}  // namespace dunelark
