#pragma once

#include <string>
#include <string_view>

#include "effects/popup.h"
#include "effects/ui_warning_handle.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scenes/kit/style.h"

// The pieces that screens are made of. Each adds a child to `parent` at an anchored position, and returns what a
// screen binds. Tappable pieces are named, because the name is how the driver finds them: "pause/continue".
namespace dunelark::kit {

// Ground

// The scene's "Canvas": it fills the screen and keeps the whole reference size in view.
Object& RootCanvas(Object& sceneRoot);
// A child that fills its parent and is drawn on a sorting layer of scenes/layers.h.
Object& Layer(Object& parent, std::string name, std::string_view sortingLayer, int order = 0);
Object& Group(Object& parent, std::string name, Vec2 at = {0, 0});
// Fills its parent and swallows taps.
Object& Blocker(Object& parent, std::string name = "blocker");

// Pictures and words

// At the size of whichever sprite it shows.
engine::Image& Picture(Object& parent, engine::Sprite sprite, Vec2 at = {0, 0});
// Fitted into a square, keeping its shape.
engine::Image& Icon(Object& parent, engine::Sprite sprite, Vec2 at, float size);
// Stretched to a size: "ui/well", "ui/card", "ui/bubble".
engine::Image& Box(Object& parent, engine::Sprite sprite, Vec2 at, Vec2 size);
// A translated label. With an empty term it is left for code to fill.
engine::Text& Label(Object& parent, std::string term, Vec2 at, Vec2 box, engine::TextStyle style = kLabel);
engine::Rig& Figure(Object& parent, std::string_view rig, std::string clip, Vec2 at, float scale = 1);

// Buttons. They squash when pressed; the sound is the business of whatever they call.

enum class Tone { Green, Blue, Red, Gold, Grey };

struct LabelledButton {
    engine::Button& button;
    engine::Text& label;
    engine::Image& face;
};
struct PricedButton {
    engine::Button& button;
    engine::Text& label;
    engine::Image& face;
    engine::Image& icon;
};

inline constexpr Vec2 kButtonSize{250, 76};

LabelledButton TextButton(Object& parent, std::string name, std::string term, Vec2 at, Tone tone = Tone::Green,
                          Vec2 size = kButtonSize);
// An icon beside the label: a price, or a video to watch.
PricedButton IconButton(Object& parent, std::string name, engine::Sprite icon, std::string term, Vec2 at,
                        Tone tone = Tone::Green, Vec2 size = kButtonSize);
engine::Button& RoundButton(Object& parent, std::string name, engine::Sprite icon, Vec2 at, Tone tone = Tone::Blue);
// The gold-ringed button at a screen's edge, with a caption under it.
engine::Button& SideButton(Object& parent, std::string name, engine::Sprite icon, std::string term, Vec2 at);
// A button with no look of its own; give its object children.
engine::Button& BareButton(Object& parent, std::string name, Vec2 at, Vec2 size);
// Swap the face between "ui/tab" and "ui/tab-selected".
LabelledButton Tab(Object& parent, std::string name, std::string term, Vec2 at, Vec2 size = {220, 72});

struct SwitchParts {
    engine::Button& button;
    engine::Image& background;
    engine::Image& icon;
};
// A tile with an icon, a caption and an on-off switch.
SwitchParts Switch(Object& parent, std::string name, std::string term, Vec2 at);

// Popups

struct PopupParts {
    Object& root;  // hidden, fills the screen and swallows taps; the popup's own component goes here
    Object& panel;
    engine::Image& overlay;
    Popup& popup;
};

// An overlay and an empty panel object, for popups that bring their own look.
PopupParts BarePopup(Object& parent, std::string name, Vec2 size = {0, 0});
// The same with the cream panel. Its inside is about 40 smaller on every side.
PopupParts PanelPopup(Object& parent, std::string name, Vec2 size);
// The same again, made of the empty object that a template is given.
PopupParts MakePanelPopup(Object& root, Vec2 size);
// Across the top edge of a panel. Returns its title.
engine::Text& Ribbon(Object& panel, std::string term, float width = 460);
// On the top right corner of a panel.
engine::Button& CloseButton(Object& panel, std::string name);

// Gauges

struct CounterParts {
    Object& root;
    engine::Image& icon;
    engine::Text& value;
};
// The pill of the top bars, with its icon on the left end.
CounterParts Counter(Object& parent, std::string name, engine::Sprite icon, Vec2 at, float width = 170);
// An icon and a gold number in a well.
CounterParts Amount(Object& parent, engine::Sprite icon, Vec2 at, Vec2 size = {260, 76});
// Returns the fill, which is a child of the track.
engine::Image& ProgressBar(Object& parent, Vec2 at, Vec2 size, engine::Sprite fill = "ui/bar-green");
// Dull stars in a row, each under a bright one. Returns the bright ones, hidden.
std::vector<Ref<Object>> Stars(Object& parent, Vec2 at, float size, int count = 3);
// The red disc with a number or "!". Its object is the label's parent.
engine::Text& Badge(Object& parent, Vec2 at, std::string text = "!");

// A clipped list that scrolls along whichever way its content is the larger. Fill `content`, which starts at the
// top left.
engine::ScrollView& ScrollList(Object& parent, std::string name, Vec2 at, Vec2 size, Vec2 contentSize);
engine::TextField& Field(Object& parent, std::string name, std::string placeholderTerm, Vec2 at, float width);

// Flourishes

// Named "hand", with its fingertip on `at`, tapping for ever.
Object& PointingHand(Object& parent, Vec2 at);
// Slowly turning sunbeams.
Object& Rays(Object& parent, Vec2 at, float size);
// These play each time their object is shown.
engine::ParticleSystem& Confetti(Object& parent);
engine::ParticleSystem& Sparkles(Object& parent, Vec2 at, Vec2 area);
engine::ParticleSystem& StarBurst(Object& parent, Vec2 at);

// The hidden toast: place it, show it, then set its text.
UIWarningHandle& Toast(Object& parent, Vec2 at = {0, 0});

}  // namespace dunelark::kit
