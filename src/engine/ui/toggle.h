#pragma once

#include "engine/input/pointer.h"

namespace engine {

// A check box: each tap turns it over.
class Toggle : public PointerHandler {
public:
    Ref<Object> tick;  // shown while it is on
    Signal<bool> onChanged;

    bool IsOn() const { return tick->IsActiveSelf(); }

    void OnPointerClick(const PointerEvent&) override {
        tick->SetActive(!IsOn());
        onChanged(IsOn());
    }
    bool TakesTaps() const override { return true; }
};

}  // namespace engine
