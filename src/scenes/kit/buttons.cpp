/*
 * Builds the kit's buttons in layers. `BareButton` makes the tap area with its press feedback and
 * no picture; `Labelled` adds a face and a fitted label, and the text, icon and tab buttons adjust
 * what it returns. Round buttons, side buttons and switches put their own pictures on a bare one.
 * None of them connects a click, which is left to the caller.
 */
#include "scenes/kit/kit.h"

#include <algorithm>
#include <array>

#include "effects/button_feedback.h"

namespace dunelark::kit {

using engine::Button;
using engine::Image;
using engine::Sprite;

namespace {

constexpr float kRoundSize = 72;

// The names must stay in the order of `Tone`, whose value is the index: shape "round" with value 2
// gives "ui/round-red". A tone past the end makes `at` throw.
Sprite Toned(std::string_view shape, Tone tone) {
    constexpr std::array kNames{"green", "blue", "red", "gold", "grey"};
    return fmt::format("ui/{}-{}", shape, kNames.at(static_cast<std::size_t>(tone)));
}

// A button's picture has a lip along its bottom, so what stands on it sits a little high.
float Lift(Vec2 size) {
    return size.y * 0.06f;
}

LabelledButton Labelled(Object& parent, std::string name, Sprite face, std::string term, Vec2 at, Vec2 size) {
    Button& button = BareButton(parent, std::move(name), at, size);
    auto& image = button.object().Add<Image>(std::move(face));
    // Text grows with the button up to a limit: a height of 100 gives 41, and 120 would give 49.2
    // but is held at 44.
    const engine::TextStyle style = kLabel.Sized(std::min(size.y * 0.41f, 44.0f));
    return {button, Label(button.object(), std::move(term), {0, Lift(size)}, {size.x - 36, size.y - 20}, style), image};
}

}  // namespace

Button& BareButton(Object& parent, std::string name, Vec2 at, Vec2 size) {
    Object& object = Group(parent, std::move(name), at).Sized(size);
    auto& button = object.Add<Button>();
    object.Add<UIButtonHandle>();
    return button;
}

LabelledButton TextButton(Object& parent, std::string name, std::string term, Vec2 at, Tone tone, Vec2 size) {
    return Labelled(parent, std::move(name), Toned("button", tone), std::move(term), at, size);
}

PricedButton IconButton(Object& parent, std::string name, Sprite icon, std::string term, Vec2 at, Tone tone,
                        Vec2 size) {
    const LabelledButton parts = TextButton(parent, std::move(name), std::move(term), at, tone, size);
    const float iconSize = size.y * 0.64f;
    // Makes room for the icon on the left. For a button of 300 by 100 the icon is 64 wide: the
    // label shrinks from 264 to 200 and moves right by 32, so it starts at -68, and the icon ends
    // at -69.
    parts.label.object().position.x = iconSize / 2;
    parts.label.object().size.x -= iconSize;
    Image& picture = Icon(parts.button.object(), std::move(icon), {(iconSize - size.x) / 2 + 17, Lift(size)}, iconSize);
    return {parts.button, parts.label, parts.face, picture};
}

Button& RoundButton(Object& parent, std::string name, Sprite icon, Vec2 at, Tone tone) {
    Button& button = BareButton(parent, std::move(name), at, Vec2{kRoundSize});
    button.object().Add<Image>(Toned("round", tone));
    Icon(button.object(), std::move(icon), {0, 2}, 44);
    return button;
}

Button& SideButton(Object& parent, std::string name, Sprite icon, std::string term, Vec2 at) {
    Button& button = BareButton(parent, std::move(name), at, Vec2{84});
    button.object().Add<Image>("ui/round-gold");
    Icon(button.object(), std::move(icon), {0, 2}, 54);
    // Centred 44 below the middle of a button 84 high, so the words straddle its lower edge.
    Label(button.object(), std::move(term), {0, -44}, {112, 26}, kLabel.Sized(19));
    return button;
}

SwitchParts Switch(Object& parent, std::string name, std::string term, Vec2 at) {
    Button& button = BareButton(parent, std::move(name), at, {160, 164});
    Object& face = button.object();
    Box(face, "ui/well", {0, 0}, face.size);
    Label(face, std::move(term), {0, 0}, {144, 30}, kBody.Sized(22));
    // The switch is drawn as on, and the upper picture is empty, until the caller sets them.
    return {button, Picture(face, "ui/switch-on", {0, -46}), Picture(face, {}, {0, 44})};
}

LabelledButton Tab(Object& parent, std::string name, std::string term, Vec2 at, Vec2 size) {
    const LabelledButton tab = Labelled(parent, std::move(name), "ui/tab", std::move(term), at, size);
    // Undoes the lift that `Labelled` gives to text on a face with a lip.
    tab.label.object().position.y = 0;
    return tab;
}

}  // namespace dunelark::kit
