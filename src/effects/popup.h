#pragma once

#include <functional>
#include <optional>

#include "effects/scale_chain.h"
#include "engine/fwd.h"
#include "engine/tween/tween.h"

namespace dunelark {

// The way every popup opens and closes, on real time. It sits on the popup's root, beside the popup's own
// component, which calls Open from its OnEnable. A closing popup takes no taps, and closing cancels the opening.
class Popup : public engine::Component {
public:
    enum class Opening { Spring, SquashAndStretch };
    struct Closing {
        float scale = 0.7f;
        float seconds = 0.1f;
        engine::Ease ease = engine::Ease::OutQuad;
        std::optional<ScaleStep> swell;  // a step before the shrink, for a popup that takes a breath first
    };

    Ref<Object> panel;
    Ref<engine::Image> overlay;     // may be empty
    std::optional<Vec2> overshoot;  // of the spring, for a popup that has its own

    void Open(std::function<void()> onOpened = {}) { Open(Opening::Spring, std::move(onOpened)); }
    void Open(Opening opening, std::function<void()> onOpened = {});
    // Right after Open: calls `action` at the top of the spring, as the overlay starts to darken.
    void WhenSprung(std::function<void()> action);
    // Deactivates the root at the end, then calls `onClosed`. Does nothing while it is already closing.
    void Close(std::function<void()> onClosed = {}) { Close(Closing{}, std::move(onClosed)); }
    void Close(Closing closing, std::function<void()> onClosed = {});
    bool IsClosing() const { return closing_; }

protected:
    void OnDisable() override;

private:
    void Reset();

    engine::Tween motion_, fade_, sprung_;
    bool closing_ = false;
};

// Shows the popup on `root` and opens it afresh if it is still closing: activating it then would do nothing, and the
// end of the close would put it away after all, with nothing left on the screen to tap.
void ShowPopup(Object& root);

}  // namespace dunelark
