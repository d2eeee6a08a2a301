/*
 * Assembles the chef as one tree: an armature, a pair of hidden hands and a hidden warning bubble,
 * on a canvas at her own layer. BuildChef creates the CharacterObject first and fills its
 * references as the parts come into being. The hands go to ControlHandFood as two views, and the
 * bubble brings its own pop-in and timeout.
 */
#include "scenes/kitchen/chef.h"

#include "effects/hand_effect.h"
#include "engine/animation/rig.h"
#include "engine/ui/canvas.h"
#include "kitchen/character_object.h"
#include "kitchen/control_hand_food.h"
#include "scenes/kit/kit.h"
#include "scenes/kitchen/flourishes.h"
#include "scenes/layers.h"

namespace dunelark {
namespace {

// From here the rules' hand anchors put the plates on her palms.
constexpr Vec2 kHandsOrigin{6, -106};

// Hiding the outer hand object takes the whole load with it. The plate is made before the food and
// the dishes, since later children are drawn in front.
ControlHandFood::View AddHand(Object& hands, std::string name) {
    Object& hand = kit::Group(hands, std::move(name)).Hidden();
    Object& load = kit::Group(hand, "load");
    return {.hand = hand,
            .effect = load.Add<HandEffect>(),
            .plate = kit::Box(load, "kitchen/plate", {6, -16}, {70, 36}),
            .food = kit::Group(load, "food").Add<engine::Image>(),
            .dishes = kit::Group(load, "dishes")};
}

Object& AddFullHandsWarning(Object& chef) {
    Object& warning = kit::Group(chef, "hands-full", {0, 274}).Hidden();
    warning.Add<engine::Canvas>(layers::kEffects);
    HideAfter(warning, 1.2f);
    PopInWhenShown(warning);
    kit::Box(warning, "ui/bubble", {0, 0}, {176, 56});
    kit::Picture(warning, "ui/bubble-tail", {0, -34});
    kit::Label(warning, "kitchen.hands_full", {0, 2}, {152, 38}, {.size = 23, .fill = kit::kBrown});
    return warning;
}

}  // namespace

CharacterObject& BuildChef(Object& canvas, Object& endCover) {
    Object& root = kit::Group(canvas, "chef");
    root.Add<engine::Canvas>(layers::kChefAtBar);
    CharacterObject& chef = root.Add<CharacterObject>();
    chef.ObjBG = kit::Group(root, "figure");
    chef.armature = kit::Figure(*chef.ObjBG, "chef", "idle", {0, 0});

    Object& hands = kit::Group(root, "hands", kHandsOrigin);
    chef._handFood = hands.Add<ControlHandFood>();
    // Left comes first, so views[0] is the left hand.
    chef._handFood->views = {AddHand(hands, "hand/left"), AddHand(hands, "hand/right")};
    chef.FullHand = AddFullHandsWarning(root);
    chef.LogClick = endCover;
    return chef;
}

}  // namespace dunelark
