#include "tutorial/recipe_bar.h"

#include "effects/button_feedback.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "scenes/kit/kit.h"
#include "scenes/layers.h"
#include "scenes/tutorial/level_hints.h"

namespace dunelark {
namespace {

// At rest only its right end, with the dish, is on the screen.
void AddBar(Object& edge) {
    UIInstructionHandle& bar = edge.Add<UIInstructionHandle>();
    bar.spriteQuestion = "hint/question";
    bar.imgBar = kit::Box(edge, "ui/bubble", bar.startBarPosX, {360, 76});

    Object& strip = bar.imgBar->object();
    strip.name = "recipe/bar";
    strip.pivot = engine::Anchor::Left;
    bar.btnBar = strip.Add<engine::Button>();
    for (const float x : {-110.f, 14.f}) bar.imgIngredient.emplace_back(kit::Icon(strip, {}, {x, 2}, 76));
    bar.imgPlus.emplace_back(kit::Icon(strip, "hint/plus", {-48, 2}, 32));
    kit::Icon(strip, "hint/equals", {80, 2}, 32);
    bar.imgItem = kit::Icon(strip, {}, {138, 2}, 58);
}

void AddHoldButton(Object& edge) {
    Object& button = kit::Group(edge, "recipe/hold", {40, 86}).Sized({72, 72});
    button.Add<UIButtonHandle>();
    button.Add<UIHoldHandle>();
    kit::Icon(button, "ui/round-gold", {0, 0}, 66);
    kit::Icon(button, "icons/recipe", {0, 3}, 44);
    kit::Label(button, "hint.hold", {0, -31}, {76, 24}, kit::kLabel.Sized(17));
}

}  // namespace

// Under the hint panels, like the boosters.
void AddRecipeBar(Object& canvas) {
    Object& layer = kit::Layer(canvas, "recipes", layers::kEffects, -1);
    Object& edge = kit::Group(layer, "edge", {0, 62}).Anchored(engine::Anchor::Left);
    AddBar(edge);
    AddHoldButton(edge);
}

}  // namespace dunelark
