/*
 * Builds the recipe drawer at the left edge of the screen and the button to hold beside it.
 * AddRecipeBar makes the layer and a group anchored to the edge, and both parts hang from that
 * group, so they keep their distance to it. The drawer's pictures are handed to
 * UIInstructionHandle, with the ingredients and the dish still blank.
 */
#include "tutorial/recipe_bar.h"

#include "effects/button_feedback.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/staging.h"
#include "scenes/layers.h"
#include "scenes/tutorial/level_hints.h"

namespace dunelark {
namespace {

// At rest only its right end, with the dish, is on the screen.
void AddBar(Object& edge) {
    UIInstructionHandle& bar = edge.Add<UIInstructionHandle>();
    bar.spriteQuestion = "hint/question";
    bar.imgBar = kit::Box(edge, "hint/recipe-drawer", bar.startBarPosX, {372, 84});

    Object& strip = bar.imgBar->object();
    strip.name = "recipe/bar";
    strip.pivot = engine::Anchor::Left;
    bar.btnBar = strip.Add<engine::Button>();
    // The strip reads as a sum: icons at -112 and 2 with a plus between them at -55, then the
    // equals sign at 68 and the dish at 129. The dish ends at 129 + 27 = 156, which leaves 30 to
    // the strip's right end at 186.
    for (const float x : {-112.f, 2.f}) bar.imgIngredient.emplace_back(kit::Icon(strip, {}, {x, 3}, 72));
    bar.imgPlus.emplace_back(kit::Icon(strip, "hint/plus", {-55, 3}, 32));
    kit::Icon(strip, "hint/equals", {68, 3}, 32);
    bar.imgItem = kit::Icon(strip, {}, {129, 3}, 54);
}

void AddHoldButton(Object& edge) {
    Object& button = kit::Group(edge, "recipe/hold", {44, 88}).Sized({72, 72});
    button.Add<UIButtonHandle>();
    button.Add<UIHoldHandle>();
    kit::AddClick(button);
    kit::Icon(button, "ui/round-gold", {0, 0}, 66);
    kit::Icon(button, "icons/recipe", {0, 3}, 44);
    kit::Label(button, "hint.hold", {0, -31}, {76, 24}, kit::kLabel.Sized(17));
}

}  // namespace

// Under the hint panels, like the boosters.
void AddRecipeBar(Object& canvas) {
    Object& layer = kit::Layer(canvas, "recipes", layers::kEffects, -1);
    Object& edge = kit::Group(layer, "edge", {0, 152}).Anchored(engine::Anchor::Left);
    AddBar(edge);
    AddHoldButton(edge);
}

}  // namespace dunelark
