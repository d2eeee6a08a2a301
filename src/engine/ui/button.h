#pragma once

#include "engine/input/pointer.h"

namespace engine {

// What a player taps to make something happen: `onClick` follows a press and a release on it while it is interactable.
class Button : public PointerHandler {
public:
    Signal<> onClick;
    // When false it is drawn dimmed and swallows taps. SetEnabled(false) lets them through instead.
    bool interactable = true;
    bool dimsWhenOff = true;

    void OnPointerClick(const PointerEvent&) override {
        if (interactable) onClick();
    }
    bool TakesTaps() const override { return interactable; }
    bool IsDimmed() const override { return dimsWhenOff && !interactable; }
};

}  // namespace engine
