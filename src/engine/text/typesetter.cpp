#include "engine/text/typesetter.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

#include "engine/text/localization.h"

namespace engine {

namespace {

constexpr const char* kFamilies = "Comfortaa, Noto Sans, Noto Sans Thai";
// As shares of the font's size.
constexpr float kLineHeight = 1.24f, kCapitalHeight = 0.76f, kOutlinedWeight = 0.048f, kPlainWeight = 0.012f;
constexpr float kShrinkStep = 0.94f;
// A text keeps its phrases whole only while it need not shrink further than this for them.
constexpr float kPhraseShrink = 0.9f;

template <auto Free>
struct Freer {
    void operator()(auto* pointer) const { Free(pointer); }
};
template <class T, auto Free>
using Owned = std::unique_ptr<T, Freer<Free>>;

// The language picks among the regional forms of Chinese characters.
PangoContext* Context() {
    static const Owned<PangoContext, g_object_unref> context = [] {
        Owned<PangoContext, g_object_unref> made(pango_font_map_create_context(pango_cairo_font_map_get_default()));
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(made.get(), options.get());
        pango_context_set_round_glyph_positions(made.get(), FALSE);
        return made;
    }();
    pango_context_set_language(context.get(), pango_language_from_string(Localization::CurrentCode().c_str()));
    return context.get();
}

float Units(int pangoUnits) {
    return static_cast<float>(pangoUnits) / PANGO_SCALE;
}

// Thai, Chinese, Japanese and Korean come from fonts that are bold already; more weight would close their gaps.
bool HasFineStrokes(const char* text) {
    for (; *text != '\0'; text = g_utf8_next_char(text)) {
        const gunichar character = g_utf8_get_char(text);
        if (g_unichar_iswide(character) || g_unichar_get_script(character) == G_UNICODE_SCRIPT_THAI) return true;
    }
    return false;
}

// Where a line may begin is not where it reads well. Thai runs its words together and Korean may break between
// any two syllables; both put spaces between phrases, so a line should begin after a space. Japanese and Chinese
// may break between any two characters (Pango already keeps small kana and closing marks off the start of a line);
// a line reads better when it begins a phrase: after a space or a mark such as 、。！, or where kanji, katakana,
// a digit or an opening bracket follows hiragana or a closing bracket, as in 料理を|出し、|上の|ゲージを. Where a
// phrase is too long for its line, the text falls back to the language's own breaks.
enum class Phrasing { Words, Spaced, Ideographic };

Phrasing PhrasingOf(const char* text) {
    Phrasing found = Phrasing::Words;
    for (; *text != '\0'; text = g_utf8_next_char(text)) {
        switch (g_unichar_get_script(g_utf8_get_char(text))) {
            case G_UNICODE_SCRIPT_THAI:
            case G_UNICODE_SCRIPT_HANGUL: return Phrasing::Spaced;
            case G_UNICODE_SCRIPT_HAN:
            case G_UNICODE_SCRIPT_HIRAGANA:
            case G_UNICODE_SCRIPT_KATAKANA: found = Phrasing::Ideographic; break;
            default: break;
        }
    }
    return found;
}

bool EndsIdeographicPhrase(gunichar character) {
    return g_unichar_get_script(character) == G_UNICODE_SCRIPT_HIRAGANA ||
           g_unichar_type(character) == G_UNICODE_CLOSE_PUNCTUATION;
}

bool StartsIdeographicPhrase(gunichar character) {
    switch (g_unichar_get_script(character)) {
        case G_UNICODE_SCRIPT_HAN:
        case G_UNICODE_SCRIPT_KATAKANA:
        case G_UNICODE_SCRIPT_LATIN: return true;
        default: return g_unichar_isdigit(character) || g_unichar_type(character) == G_UNICODE_OPEN_PUNCTUATION;
    }
}

bool IsMark(gunichar character) {
    const GUnicodeType type = g_unichar_type(character);
    return type == G_UNICODE_OTHER_PUNCTUATION || type == G_UNICODE_CLOSE_PUNCTUATION;
}

bool PhraseStartsAt(Phrasing phrasing, gunichar before, gunichar character) {
    constexpr gunichar kThaiRepeat = 0x0E46, kHonourificO = 0x304A, kHonourificGo = 0x3054;  // ๆ, お, ご
    if (g_unichar_isspace(before)) return character != kThaiRepeat;
    if (phrasing == Phrasing::Spaced) return false;
    if (g_unichar_type(before) == G_UNICODE_OTHER_PUNCTUATION) return !IsMark(character);
    // お客さん, ご注文: the prefix belongs to the word after it.
    if (before == kHonourificO || before == kHonourificGo) return false;
    return EndsIdeographicPhrase(before) && StartsIdeographicPhrase(character);
}

// Forbids a break inside each phrase. Returns false when the text has no phrases but its words.
bool KeepPhrases(PangoLayout* layout) {
    const char* text = pango_layout_get_text(layout);
    const Phrasing phrasing = PhrasingOf(text);
    if (phrasing == Phrasing::Words) return false;
    const Owned<PangoAttrList, pango_attr_list_unref> phrases(pango_attr_list_new());
    const auto keep = [&](const char* start, const char* end) {
        if (g_utf8_next_char(start) >= end) return;
        PangoAttribute* whole = pango_attr_allow_breaks_new(FALSE);
        whole->start_index = static_cast<guint>(start - text);
        whole->end_index = static_cast<guint>(end - text);
        pango_attr_list_insert(phrases.get(), whole);
    };
    const char* start = text;
    for (const char* at = g_utf8_next_char(text); *start != '\0' && *at != '\0'; at = g_utf8_next_char(at)) {
        if (!PhraseStartsAt(phrasing, g_utf8_get_char(g_utf8_prev_char(at)), g_utf8_get_char(at))) continue;
        keep(start, at);
        start = at;
    }
    keep(start, text + std::strlen(text));
    pango_layout_set_attributes(layout, phrases.get());
    return true;
}

void SetColor(cairo_t* cairo, Color color) {
    cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a);
}

platform::Bitmap ToBitmap(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    platform::Bitmap bitmap{cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface), {}};
    const std::size_t count = static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height);
    bitmap.pixels.resize(count * 4);
    const auto* premultiplied = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t argb = premultiplied[i], alpha = argb >> 24;
        if (alpha == 0) continue;
        for (std::size_t channel = 0; channel < 3; ++channel) {
            bitmap.pixels[i * 4 + channel] =
                static_cast<std::uint8_t>((argb >> (16 - 8 * channel) & 0xFF) * 255 / alpha);
        }
        bitmap.pixels[i * 4 + 3] = static_cast<std::uint8_t>(alpha);
    }
    return bitmap;
}

}  // namespace

// Every text is shaped at one font size and scaled from there: Pango then loads each font once, not once a size.
// Lines are placed here rather than by Pango, so that a fallback font's tall metrics do not move a label.
struct TypesetText::Layout {
    static constexpr float kShapingSize = 64;

    struct Line {
        PangoLayoutLine* glyphs;
        Vec2 baselineStart;
    };

    Owned<PangoLayout, g_object_unref> pango{pango_layout_new(Context())};
    TextStyle style;
    Vec2 box;
    float pixelsPerUnit;
    bool fits = false;
    std::vector<Line> lines;
    Rect bounds;

    float Scale() const { return style.size / kShapingSize; }

    void Shape(const std::string& text) {
        const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
        pango_font_description_set_family(font.get(), kFamilies);
        pango_font_description_set_weight(font.get(), PANGO_WEIGHT_BOLD);
        pango_font_description_set_absolute_size(font.get(), kShapingSize * PANGO_SCALE);
        pango_layout_set_font_description(pango.get(), font.get());
        const Owned<gchar, g_free> valid(g_utf8_make_valid(text.c_str(), -1));
        pango_layout_set_text(pango.get(), valid.get(), -1);
    }

    bool BreakLines() const {
        if (style.wrap && box.x > 0)
            pango_layout_set_width(pango.get(), static_cast<int>(box.x / Scale() * PANGO_SCALE));
        PangoRectangle logical;
        pango_layout_get_extents(pango.get(), nullptr, &logical);
        const auto gaps = static_cast<float>(pango_layout_get_line_count(pango.get()) - 1);
        const Vec2 needed{Units(logical.width) * Scale(), style.size * (1 + gaps * kLineHeight)};
        return (box.x <= 0 || needed.x <= box.x + 1) && (box.y <= 0 || needed.y <= box.y + 1);
    }

    void ShrinkTo(float smallest) {
        for (fits = BreakLines(); !fits && style.size > smallest + 0.01f; fits = BreakLines()) {
            style = style.Sized(std::max(style.size * kShrinkStep, smallest));
        }
    }

    // Whole phrases first, shrinking a little for them; failing that, any break that the language allows.
    void ShrinkToFit() {
        const TextStyle given = style;
        const float smallest = given.size * given.smallestShare;
        if (style.wrap && box.x > 0 && KeepPhrases(pango.get())) {
            ShrinkTo(std::max(smallest, given.size * kPhraseShrink));
            if (fits) return;
            pango_layout_set_attributes(pango.get(), nullptr);
            style = given;
        }
        ShrinkTo(smallest);
    }

    // Centred lines are made about equally long, so that no word is left alone on the last.
    void BalanceLines() const {
        constexpr int kHalvings = 5;
        const int count = pango_layout_get_line_count(pango.get());
        int wide = pango_layout_get_width(pango.get()), narrow = wide / 2;
        if (count < 2 || wide < 0 || style.align != Align::Centre) return;
        for (int i = 0; i < kHalvings; ++i) {
            const int width = (wide + narrow) / 2;
            pango_layout_set_width(pango.get(), width);
            (pango_layout_get_line_count(pango.get()) == count ? wide : narrow) = width;
        }
        pango_layout_set_width(pango.get(), wide);
    }

    float LineStart(float width) const {
        if (style.align == Align::Centre) return -width / 2;
        return style.align == Align::Left ? -box.x / 2 : box.x / 2 - width;
    }

    void PlaceLines() {
        const int count = pango_layout_get_line_count(pango.get());
        float baseline = style.size * (static_cast<float>(count - 1) * kLineHeight - kCapitalHeight) / 2;
        Vec2 low{1e9f}, high{-1e9f};
        for (int i = 0; i < count; ++i, baseline -= style.size * kLineHeight) {
            PangoLayoutLine* line = pango_layout_get_line_readonly(pango.get(), i);
            PangoRectangle ink, logical;
            pango_layout_line_get_extents(line, &ink, &logical);
            const Vec2 start{LineStart(Units(logical.width) * Scale()), baseline};
            lines.push_back({line, start});
            const Vec2 inkLow = start + Vec2{Units(ink.x), -Units(ink.y + ink.height)} * Scale();
            const Vec2 inkHigh = start + Vec2{Units(ink.x + ink.width), -Units(ink.y)} * Scale();
            low = {std::min(low.x, inkLow.x), std::min(low.y, inkLow.y)};
            high = {std::max(high.x, inkHigh.x), std::max(high.y, inkHigh.y)};
        }
        low = (low - (style.outlineWidth + 2)) * pixelsPerUnit;
        high = (high + (style.outlineWidth + 2)) * pixelsPerUnit;
        bounds = {Vec2{std::floor(low.x), std::floor(low.y)} / pixelsPerUnit,
                  Vec2{std::ceil(high.x), std::ceil(high.y)} / pixelsPerUnit};
    }

    void Trace(cairo_t* cairo) const {
        for (const Line& line : lines) {
            cairo_save(cairo);
            cairo_translate(cairo, line.baselineStart.x - bounds.min.x, bounds.max.y - line.baselineStart.y);
            cairo_scale(cairo, Scale(), Scale());
            cairo_move_to(cairo, 0, 0);
            pango_cairo_layout_line_path(cairo, line.glyphs);
            cairo_restore(cairo);
        }
    }
};

TypesetText::TypesetText(const std::string& text, const TextStyle& style, Vec2 box, float pixelsPerUnit)
    : layout_(std::make_unique<Layout>()) {
    layout_->style = style;
    layout_->box = box;
    layout_->pixelsPerUnit = pixelsPerUnit;
    layout_->Shape(text);
    layout_->ShrinkToFit();
    layout_->BalanceLines();
    layout_->PlaceLines();
}

TypesetText::~TypesetText() = default;

bool TypesetText::Overflows() const {
    return !layout_->fits || pango_layout_get_unknown_glyphs_count(layout_->pango.get()) > 0;
}

float TypesetText::Size() const {
    return layout_->style.size;
}

std::vector<std::string> TypesetText::Lines() const {
    const std::string_view text = pango_layout_get_text(layout_->pango.get());
    std::vector<std::string> lines;
    for (const Layout::Line& line : layout_->lines) {
        lines.emplace_back(text.substr(static_cast<std::size_t>(line.glyphs->start_index),
                                       static_cast<std::size_t>(line.glyphs->length)));
    }
    return lines;
}

Rect TypesetText::Bounds() const {
    return layout_->bounds;
}

platform::Bitmap TypesetText::Render() const {
    const TextStyle& style = layout_->style;
    const Vec2 pixels = layout_->bounds.Size() * layout_->pixelsPerUnit + 0.5f;
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(pixels.x), static_cast<int>(pixels.y)));
    const Owned<cairo_t, cairo_destroy> owned(cairo_create(surface.get()));
    cairo_t* cairo = owned.get();
    cairo_scale(cairo, layout_->pixelsPerUnit, layout_->pixelsPerUnit);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_set_tolerance(cairo, 0.2);
    layout_->Trace(cairo);

    // The display font is slender, so a thin stroke in the fill colour gives it weight.
    const float share = style.outlineWidth > 0 ? kOutlinedWeight : kPlainWeight;
    const float weight = HasFineStrokes(pango_layout_get_text(layout_->pango.get())) ? 0 : style.size * share;
    if (style.outlineWidth > 0) {
        SetColor(cairo, style.outline);
        cairo_set_line_width(cairo, style.outlineWidth * 2 + weight);
        cairo_stroke_preserve(cairo);
    }
    SetColor(cairo, style.fill);
    cairo_fill_preserve(cairo);
    cairo_set_line_width(cairo, weight);
    cairo_stroke(cairo);
    return ToBitmap(surface.get());
}

}  // namespace engine
