#pragma once

#include <string>

#include "engine/fwd.h"
#include "engine/tween/tween.h"

namespace dunelark {

// The toast: it pops in with a message and, on the map and in a level, slides away by itself.
class UIWarningHandle : public engine::Component {
public:
    Ref<engine::Text> txtContent;
    // Each may be empty.
    Ref<engine::Image> imgBlack;
    Ref<engine::Button> btnClose, btnOK;

    void OnSetText(std::string content);
    // Shows the toast anew with this message, from the start of its grow-in.
    void Show(std::string content);
    void OnClickCloseButton();
    // The two ways of leaving: on the map, and in a level.
    void UIDisable();
    void UIDisableGP();

protected:
    void OnEnable() override;
    void Start() override;

private:
    void LeaveSoon();
    void SlideAway(float worldY, std::function<void()> then);
    void Interrupt();

    float tdy_ = 0;
    engine::Tween motion_;
};

}  // namespace dunelark
