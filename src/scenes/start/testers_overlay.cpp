/*
 * Builds a window of cheats for testers, together with a corner button that toggles it. A single
 * CheatForQA component holds the references to both boxes and their labels, and all the buttons
 * call its methods. The objects are made in every build and start hidden; the compile-time option
 * changes only a flag on the component.
 */
#include "scenes/start/testers_overlay.h"

#include "level/cheat_for_qa.h"
#include "scenes/kit/kit.h"
#include "scenes/layers.h"

namespace dunelark {
namespace {

using ExternalModules::CheatForQA;

constexpr Vec2 kToggleSize{100, 100}, kWindowSize{200, 400}, kButtonSize{150, 50};

// The labels are for testers, and are not translated.
constexpr struct {
    // The name identifies the button's object, the label is its visible text, and the last member
    // is the method that a press calls. A further cheat needs only a row here, as long as the
    // window has room for it.
    const char *name, *label;
    void (CheatForQA::*press)();
} kButtons[] = {
    {"qa/win", "GameWin", &CheatForQA::GameWin},      {"qa/lose", "GameLose", &CheatForQA::GameLose},
    {"qa/coins", "Add Coins", &CheatForQA::AddCoins}, {"qa/gems", "Add Gems", &CheatForQA::AddGems},
    {"qa/heart", "Add Heart", &CheatForQA::AddHeart},
};

// Dragging it moves its parent.
class DragHandle : public engine::PointerHandler {
    bool TakesDrags() const override { return true; }
    void OnDrag(const engine::PointerEvent& event) override { object().Parent()->position += event.delta; }
};

Object& AddCornerBox(Object& overlay, std::string name, float x, Vec2 size) {
    Object& box = kit::Group(overlay, std::move(name), {x, 0}).Sized(size).Hidden();
    // With the anchors and the pivot all at the top left, x is the gap to the left edge of the
    // screen and the box hangs down from the top.
    box.anchorMin = box.anchorMax = box.pivot = engine::Anchor::TopLeft;
    return box;
}

void AddWindow(CheatForQA& cheats) {
    Object& window = AddCornerBox(cheats.object(), "qa/window", 20, kWindowSize);
    cheats.window = window;
    window.Add<engine::TapBlocker>();
    kit::Box(window, "ui/card", {0, 0}, kWindowSize);
    // The strip is centred on the window's top edge, so it reaches from 180 to 220 and half of it
    // stands above the window.
    Object& title = kit::Group(window, "qa/title", {0, kWindowSize.y / 2}).Sized({kWindowSize.x, 40});
    title.Add<DragHandle>();
    cheats.windowTitle = kit::Label(title, "", {0, 0}, title.size, kit::kLabel.Sized(24));

    // The first button's centre is at 200 - 20 - 25 = 155, which puts its top right under the
    // title strip. Steps of 60 bring the fifth to -85. A sixth at -145 would still fit above the
    // bottom edge at -200, but a seventh would not.
    Vec2 at{0, kWindowSize.y / 2 - 20 - kButtonSize.y / 2};
    for (const auto& [name, label, press] : kButtons) {
        const kit::LabelledButton button = kit::TextButton(window, name, "", at, kit::Tone::Blue, kButtonSize);
        // TextButton takes a term, so it gets an empty one and the plain text is set afterwards.
        button.label.SetText(label);
        button.button.onClick.Connect(cheats, press);
        at.y -= 60;
    }
}

}  // namespace

void AddTestersOverlay(Object& sceneRoot) {
    CheatForQA& cheats = kit::Layer(sceneRoot, "qa", layers::kTop).Add<CheatForQA>();
#ifdef DUNELARK_TESTERS_OVERLAY
    cheats.isDebugAndroid = true;
#endif
    cheats.toggle = AddCornerBox(cheats.object(), "corner", 0, kToggleSize);
    const kit::LabelledButton toggle =
        kit::TextButton(*cheats.toggle, "qa/toggle", "", {0, 0}, kit::Tone::Grey, kToggleSize);
    toggle.button.onClick.Connect(cheats, &CheatForQA::Toggle);
    toggle.label.style = kit::kLabel.Sized(18);
    cheats.toggleLabel = toggle.label;
    AddWindow(cheats);
}

}  // namespace dunelark
