/*
 * Makes decorations that several popups share, placing each from the panel's size or a given
 * point. The order of creation is the order of depth, and a panel must have its final size before
 * a figure is placed on it.
 */
#include "engine/animation/rig.h"
#include "level/result_popup.h"
#include "scenes/kit/kit.h"
#include "scenes/level/level_screens.h"

namespace dunelark {

engine::Image& AddShowpiece(Object& parent, engine::Sprite picture, Vec2 at) {
    kit::Rays(parent, at, 270);
    kit::Picture(parent, "level/medal", at);
    engine::Image& icon = kit::Icon(parent, std::move(picture), at + Vec2{0, 2}, 116);
    kit::Sparkles(parent, at, {260, 150});
    return icon;
}

void PerchLark(Object& panel, std::string clip) {
    // For a panel of 640 by 570 this is (-286, 273), just inside the top left corner.
    const Vec2 corner{-panel.size.x / 2 + 34, panel.size.y / 2 - 12};
    kit::Figure(panel, "lark", std::move(clip), corner, 1.25f).object().scale.x *= -1;
}

void AddChefBeside(Object& panel, std::string clip) {
    // For the same panel the feet are at (-470, -305), outside its left edge and below its bottom.
    const Vec2 feet{-panel.size.x / 2 - 150, -panel.size.y / 2 - 20};
    kit::Picture(panel, "people/shadow", feet).object().Scaled(1.7f);
    kit::Figure(panel, "chef", std::move(clip), feet, 1.7f);
}

engine::Text& AddInfoBubble(Object& parent, std::string term, Vec2 at) {
    // The holder carries the place, so the bubble inside can rest at the same local position
    // wherever it is used.
    Object& holder = kit::Group(parent, "info", at + Vec2{0, 56});
    Object& bubble = kit::Group(holder, "bubble", ResultPopup::kBubbleRest).Hidden();
    kit::Box(bubble, "ui/bubble", {0, 0}, {330, 80});
    kit::Picture(bubble, "ui/bubble-tail", {0, -46});
    return kit::Label(bubble, std::move(term), {0, 2}, {300, 62}, kit::kBody.Sized(21));
}

}  // namespace dunelark
