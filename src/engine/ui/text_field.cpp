/*
 * Edits one line of text while focused. A click gives focus, and Update applies the frame's typing
 * until return or a press elsewhere ends it. Changes to the text pass through SetText, which
 * enforces the length and refreshes the label.
 */
#include "engine/ui/text_field.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

// Removes a whole UTF-8 character: for C3 A9 the loop takes the continuation byte A9, and the last
// step the lead byte C3.
void DropLastCharacter(std::string& utf8) {
    const auto continues = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; };
    while (!utf8.empty() && continues(utf8.back())) utf8.pop_back();
    if (!utf8.empty()) utf8.pop_back();
}

}  // namespace

void TextField::SetText(std::string text) {
    while (text.size() > maxBytes) DropLastCharacter(text);
    // Update calls this every focused frame, so without the check onChanged would fire constantly.
    if (text == text_) return;
    text_ = std::move(text);
    Show();
    onChanged();
}

void TextField::OnPointerClick(const PointerEvent&) {
    focused_ = true;
    Show();
}

void TextField::Update() {
    if (!focused_) return;
    std::string text = text_ + Input::TypedText();
    if (Input::KeyWentDown("backspace")) DropLastCharacter(text);
    SetText(std::move(text));

    const bool submitted = Input::KeyWentDown("return");
    const bool tappedElsewhere =
        Input::PointerWentDown() && !object().CanvasRect().Contains(Screen::ToCanvas(Input::PointerPixels()));
    if (!submitted && !tappedElsewhere) return;
    // Focus is dropped before the callbacks, so one that focuses the field again is not undone.
    OnDisable();
    onEndEdit();
    if (submitted) onSubmit();
}

void TextField::OnDisable() {
    focused_ = false;
    Show();
}

void TextField::Show() {
    if (label) label->SetText(focused_ ? text_ + "|" : text_);
    if (placeholder) placeholder->SetActive(text_.empty() && !focused_);
}

}  // namespace engine
