#pragma once

#include "engine/fwd.h"
#include "engine/input/pointer.h"
#include "engine/tween/tween.h"

namespace dunelark {

// A small popup that grows in, and shrinks away when it is pressed.
class ClosePopup : public engine::PointerHandler {
public:
    void closePopup();
    // For buttons: these hide it, or its parent, at once.
    void ClosePopUpBtnClick();
    void BtnClosePopUpBtnClick();

    void OnPointerDown(const engine::PointerEvent&) override { closePopup(); }
    bool TakesTaps() const override { return true; }

protected:
    void OnEnable() override;

private:
    engine::Tween motion_;
};

// A bubble that bounces in and fades away. Whoever shows it again restores its alpha.
class UIBubbleAnimation : public engine::Component {
protected:
    void OnEnable() override;
};

// A bubble that pops in from nothing.
class UIBubbleHandle : public engine::Component {
public:
    float timeTween = 0.6f;

    void OnPlayEffect();

protected:
    void Start() override;
};

// An avatar that breathes while it is shown.
class UIAvatarAnimation : public engine::Component {
protected:
    void OnEnable() override;
    void OnDisable() override { tween_.Kill(); }

private:
    engine::Tween tween_;
};

}  // namespace dunelark
