/*
 * Supplies the building blocks from which scenes are put together. Nearly all of them rest on
 * `Group`, which adds a named child at a place; `Picture`, `Box` and `Icon` add an image with ever
 * tighter control of its size, and larger parts combine these with labels. Functions return
 * references to parts that belong to the object tree, so callers go on to adjust them or wire them
 * up. Popups and the toast are built hidden and must be shown by their user.
 */
#include "scenes/kit/kit.h"

#include "effects/bubbles.h"
#include "engine/animation/rig.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "scenes/start/motion.h"

namespace dunelark::kit {

using engine::Image;
using engine::Sprite;
using engine::Text;

namespace {

// The panel's picture has its shadow along the bottom, so corners and edges are measured from the top.
constexpr Vec2 kRibbonOffset{0, -4}, kCloseOffset{-14, -18};

// Serves as the overlay's full strength and as the divisor for the vignette, so the two stay
// matched if it changes.
constexpr float kOverlayAlpha = 0.5f;

// The tap blocker is on the root, which fills its parent, so taps beside the panel do not reach
// what lies behind. The overlay is added before the panel and so comes earlier among the children.
PopupParts MakePopup(Object& root, Vec2 size) {
    root.Stretched().Hidden().Add<engine::TapBlocker>();
    Image& overlay = root.AddChild("overlay").Stretched().Add<Image>(Sprite::Solid());
    overlay.color = kDusk.WithAlpha(kOverlayAlpha);
    // It comes and goes with the overlay, and keeps the eye off the buttons around the screen's edge.
    Picture(overlay.object(), "ui/vignette").object().Stretched().Add<Motion>([&overlay](Object& vignette, float) {
        // An overlay alpha of 0.25 gives 0.5 here, and the cap holds the result at 1 if the
        // overlay gets darker than usual. The captured overlay is the vignette's parent.
        vignette.alpha = std::min(overlay.color.a / kOverlayAlpha, 1.0f);
    });
    Object& panel = root.AddChild("panel").Sized(size);
    auto& popup = root.Add<Popup>();
    popup.panel = panel;
    popup.overlay = overlay;
    return {root, panel, overlay, popup};
}

}  // namespace

Object& RootCanvas(Object& sceneRoot) {
    Object& canvas = sceneRoot.AddChild("Canvas").Stretched();
    canvas.Add<engine::Canvas>();
    return canvas;
}

// Unlike a plain group, a layer has its own canvas, so its contents sort by the layer and order
// given here.
Object& Layer(Object& parent, std::string name, std::string_view sortingLayer, int order) {
    Object& layer = parent.AddChild(std::move(name)).Stretched();
    layer.Add<engine::Canvas>(sortingLayer, order);
    return layer;
}

Object& Group(Object& parent, std::string name, Vec2 at) {
    return parent.AddChild(std::move(name)).At(at);
}

// It has no image: it fills its parent and stops taps without being seen.
Object& Blocker(Object& parent, std::string name) {
    return parent.AddChild(std::move(name)).Stretched().Add<engine::TapBlocker>().object();
}

Image& Picture(Object& parent, Sprite sprite, Vec2 at) {
    // The object takes the sprite's name, or "picture" when there is no sprite yet, so code that
    // finds objects by name has to rename it.
    return Group(parent, sprite ? sprite.Name() : "picture", at).Add<Image>(sprite);
}

Image& Box(Object& parent, Sprite sprite, Vec2 at, Vec2 size) {
    Image& image = Picture(parent, std::move(sprite), at);
    image.object().Sized(size);
    return image;
}

Image& Icon(Object& parent, Sprite sprite, Vec2 at, float size) {
    Image& image = Box(parent, std::move(sprite), at, Vec2{size});
    // The size is that of a square; a picture that is not square keeps its shape inside it.
    image.preserveAspect = true;
    return image;
}

// `term` goes through `SetTerm`; for literal text, call `SetText` on the result as `Badge` does.
Text& Label(Object& parent, std::string term, Vec2 at, Vec2 box, engine::TextStyle style) {
    Text& text = Group(parent, "label", at).Sized(box).Add<Text>(style);
    text.SetTerm(std::move(term));
    return text;
}

engine::Rig& Figure(Object& parent, std::string_view rig, std::string clip, Vec2 at, float scale) {
    return Group(parent, std::string(rig), at).Scaled(scale).Add<engine::Rig>(rig, std::move(clip));
}

PopupParts BarePopup(Object& parent, std::string name, Vec2 size) {
    return MakePopup(parent.AddChild(std::move(name)), size);
}

PopupParts PanelPopup(Object& parent, std::string name, Vec2 size) {
    return MakePanelPopup(parent.AddChild(std::move(name)), size);
}

// Dresses a root that already exists, where `PanelPopup` makes a new one. The panel's picture is
// its first child, and what callers add comes after it.
PopupParts MakePanelPopup(Object& root, Vec2 size) {
    const PopupParts parts = MakePopup(root, size);
    Picture(parts.panel, "ui/panel").object().Stretched();
    return parts;
}

Text& Ribbon(Object& panel, std::string term, float width) {
    // Anchored to the top edge, so the ribbon keeps its offset from there whatever the panel's
    // height. The label is 140 narrower, which keeps words off the ribbon's ends.
    Object& ribbon = Box(panel, "ui/ribbon", kRibbonOffset, {width, 100}).object().Anchored(engine::Anchor::Top);
    return Label(ribbon, std::move(term), {0, 11}, {width - 140, 56}, kTitle.Sized(38));
}

engine::Button& CloseButton(Object& panel, std::string name) {
    engine::Button& button = RoundButton(panel, std::move(name), "icons/close", kCloseOffset, Tone::Red);
    button.object().Anchored(engine::Anchor::TopRight);
    return button;
}

UIWarningHandle& Toast(Object& parent, Vec2 at) {
    Object& root = Group(parent, "toast", at).Sized({440, 84}).Hidden();
    root.Add<Image>("ui/toast");
    auto& toast = root.Add<UIWarningHandle>();
    // Left empty; the message is put in through `txtContent`, and long ones wrap inside the box.
    toast.txtContent = Label(root, "", {0, 2}, {400, 64}, kLabel.Sized(26).Wrapped());
    return toast;
}

CounterParts Counter(Object& parent, std::string name, Sprite icon, Vec2 at, float width) {
    Object& root = Group(parent, std::move(name), at).Sized({width, 52});
    root.Add<Image>("ui/counter");
    // With a width of 200 the number's box runs from -55 to 83. The icon, 62 wide and centred at
    // -88, runs from -119 to -57, so it hangs 19 over the left edge without touching the number.
    Text& value = Label(root, "", {14, 0}, {width - 62, 40}, kLabel.Sized(27));
    return {root, Icon(root, std::move(icon), {-width / 2 + 12, 0}, 62), value};
}

CounterParts Amount(Object& parent, Sprite icon, Vec2 at, Vec2 size) {
    Object& root = Box(parent, "ui/well", at, size).object();
    const float iconSize = size.y * 0.8f;
    // For a well of 200 by 50 the icon is 40 wide and centred at -66, ending at -46. The number's
    // box is 126 wide and centred at 22, so it begins at -41.
    Image& picture = Icon(root, std::move(icon), {(iconSize - size.x) / 2 + 14, 0}, iconSize);
    return {
        root, picture,
        Label(root, "", {iconSize / 2 + 2, 0}, {size.x - iconSize - 34, size.y - 12}, kAmount.Sized(size.y * 0.52f))};
}

// Returns the moving fill, not the track around it. It starts empty, and callers raise
// `fillAmount` to show progress.
Image& ProgressBar(Object& parent, Vec2 at, Vec2 size, Sprite fill) {
    Image& bar = Picture(Box(parent, "ui/bar-track", at, size).object(), std::move(fill));
    bar.object().Stretched();
    bar.fill = Image::Fill::FromLeft;
    bar.fillAmount = 0;
    return bar;
}

std::vector<Ref<Object>> Stars(Object& parent, Vec2 at, float size, int count) {
    Object& row = Group(parent, "stars", at);
    std::vector<Ref<Object>> bright;
    for (int i = 0; i < count; ++i) {
        // Centres the row on `at`: three stars of size 40 stand at -40, 0 and 40, and four at -60,
        // -20, 20 and 60.
        const Vec2 place{size * (static_cast<float>(i) - static_cast<float>(count - 1) / 2), 0};
        Icon(row, "icons/star-empty", place, size);
        // The bright star lies exactly over the empty one, so showing it lights that place. The
        // result lists the bright ones from left to right, and is empty for a count of 0.
        bright.emplace_back(Icon(row, "icons/star", place, size).object().Hidden());
    }
    return bright;
}

Text& Badge(Object& parent, Vec2 at, std::string text) {
    Object& badge = Icon(parent, "ui/badge", at, 34).object();
    badge.Add<UIBubbleHandle>();  // the first time it is seen
    Text& label = Label(badge, "", {0, 0}, {27, 24}, kLabel.Sized(18));
    label.SetText(std::move(text));
    return label;
}

engine::ScrollView& ScrollList(Object& parent, std::string name, Vec2 at, Vec2 size, Vec2 contentSize) {
    Object& view = Group(parent, std::move(name), at).Sized(size);
    view.Add<engine::Clip>();
    auto& scroll = view.Add<engine::ScrollView>();
    // Lines up the top left corners of content and view. A view of 300 by 400 with content of 300
    // by 1000 puts the content at {0, -300}, so its top is at 200, the same as the view's.
    scroll.content =
        Group(view, "content", Vec2{contentSize.x - size.x, size.y - contentSize.y} / 2.0f).Sized(contentSize);
    // A direction scrolls only if the content is larger that way; an equal size stays still.
    scroll.horizontal = contentSize.x > size.x;
    scroll.vertical = contentSize.y > size.y;
    return scroll;
}

engine::TextField& Field(Object& parent, std::string name, std::string placeholderTerm, Vec2 at, float width) {
    constexpr engine::TextStyle kTyped{.size = 26, .fill = kBrown, .align = engine::Align::Left, .smallestShare = 0.3f};
    Object& box = Group(parent, std::move(name), at).Sized({width, 72});
    box.Add<Image>("ui/field");
    const Vec2 inside{width - 44, 48};
    auto& field = box.Add<engine::TextField>();
    // Typed text and placeholder share one box and one style but for the colour, so the words do
    // not shift when one replaces the other.
    field.label = Label(box, "", {0, 0}, inside, kTyped);
    field.placeholder =
        Label(box, std::move(placeholderTerm), {0, 0}, inside, kTyped.Filled(Color::Hex(0xB89B78))).object();
    return field;
}

}  // namespace dunelark::kit
