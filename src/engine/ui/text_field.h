#pragma once

#include <string>

#include "engine/input/pointer.h"

namespace engine {

class Text;

// One line that the player types into, after tapping it.
class TextField : public PointerHandler {
public:
    Ref<Text> label;
    Ref<Object> placeholder;  // shown while it is empty
    std::size_t maxBytes = 64;
    Signal<> onChanged, onSubmit;
    Signal<> onEndEdit;  // by the return key, or by a press elsewhere

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);

    void OnPointerClick(const PointerEvent&) override;
    bool TakesTaps() const override { return true; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Show();

    std::string text_;
    bool focused_ = false;
};

}  // namespace engine
