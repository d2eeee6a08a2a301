/*
 * Shows a string as one texture that is typeset only when something it depends on changes. The
 * text is either fixed or made by `compose_`; GetText refreshes the latter lazily whenever it is
 * read, and Paint reads it each time. Paint then compares the cache with the current state,
 * rebuilds it if they differ, and draws the texture as a single quad.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/text/localization.h"
#include "engine/text/typesetter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/painter.h"

namespace engine {

// The label as it was last drawn, and all that its look depends on.
struct Text::Cache {
    std::string text;
    TextStyle style;
    Vec2 box;
    float pixelsPerUnit;
    // Measured from the centre of the box; Paint adds that centre back.
    Rect bounds;
    std::shared_ptr<platform::Texture> texture;
};

namespace {

// Lays a label's pixels on the screen's, where it is drawn at its own size; it would blur between them.
Rect Snapped(const Rect& rect, const Transform& toPixels) {
    // Only the corner is rounded, and the whole rectangle moves by that shift: a corner at pixel
    // 10.3 goes to 10 and the size stays.
    const Vec2 corner = toPixels * rect.min;
    const Vec2 shift = toPixels.Inverse() * Vec2{std::round(corner.x), std::round(corner.y)} - rect.min;
    return {rect.min + shift, rect.max + shift};
}

}  // namespace

Text::Text(TextStyle textStyle) : style(textStyle) {}

Text::~Text() = default;

void Text::SetText(std::string text) {
    // Otherwise GetText would replace the fixed text at the next change of language.
    compose_ = nullptr;
    text_ = std::move(text);
}

void Text::SetTerm(std::string term, std::vector<std::string> arguments) {
    if (term.empty()) return SetText({});
    SetWords([term = std::move(term), arguments = std::move(arguments)] {
        return Localization::Translate(term, arguments);
    });
}

void Text::SetWords(std::function<std::string()> compose) {
    compose_ = std::move(compose);
    translatedInto_.clear();
    text_.clear();
    GetText();
}

const std::string& Text::GetText() const {
    if (compose_ && translatedInto_ != Localization::CurrentLanguage()) {
        // Noted before composing, so a `compose_` that reads this same label does not call itself
        // again.
        translatedInto_ = Localization::CurrentLanguage();
        text_ = compose_();
    }
    return text_;
}

bool Text::Overflows() const {
    return !GetText().empty() && TypesetText(GetText(), style, object().LocalRect().Size(), 1).Overflows();
}

void Text::Paint(Painter& painter, int /*raise*/) {
    const std::string& text = GetText();
    const Rect box = object().LocalRect();
    // A label whose box is empty is not tested against the screen, since its text can still take
    // up room.
    if (text.empty() || (!box.IsEmpty() && !painter.Sees(box))) return;

    const float pixelsPerUnit = Screen::PixelsPerUnit();
    // Colour is not compared because the painter applies it as a tint; recolouring reuses the
    // texture.
    if (!cache_ || cache_->text != text || cache_->style != style || cache_->box != box.Size() ||
        cache_->pixelsPerUnit != pixelsPerUnit) {
        const TypesetText typeset(text, style, box.Size(), pixelsPerUnit);
        cache_ = std::make_unique<Cache>(Cache{text, style, box.Size(), pixelsPerUnit, typeset.Bounds(),
                                               painter.Renderer().CreateTexture(typeset.Render())});
    }
    if (!cache_->texture) return;
    const Rect rect{cache_->bounds.min + box.Centre(), cache_->bounds.max + box.Centre()};
    // Snapping is only for labels neither turned nor scaled, whose pixels can match the screen's
    // one to one.
    const bool atOwnSize = painter.ToCanvas().xAxis == Vec2{1, 0} && painter.ToCanvas().yAxis == Vec2{0, 1};
    painter.Quad(cache_->texture.get(), atOwnSize ? Snapped(rect, painter.ToPixels()) : rect);
}

}  // namespace engine
