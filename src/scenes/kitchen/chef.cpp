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
constexpr Vec2 kHandsOrigin{6, -103};

ControlHandFood::View AddHand(Object& hands, std::string name) {
    Object& hand = kit::Group(hands, std::move(name)).Hidden();
    Object& load = kit::Group(hand, "load");
    return {.hand = hand,
            .effect = load.Add<HandEffect>(),
            .plate = kit::Box(load, "kitchen/plate", {6, -16}, {70, 36}),
            .food = kit::Picture(load, {}),
            .dishes = kit::Group(load, "dishes")};
}

Object& AddFullHandsWarning(Object& chef) {
    Object& warning = kit::Group(chef, "hands-full", {0, 278}).Hidden();
    warning.Add<engine::Canvas>(layers::kEffects);
    HideAfter(warning, 1.2f);
    PopInWhenShown(warning);
    kit::Box(warning, "ui/bubble", {0, 0}, {210, 58});
    kit::Picture(warning, "ui/bubble-tail", {0, -35});
    kit::Label(warning, "kitchen.hands_full", {0, 2}, {184, 40}, kit::kLabel.Sized(24).Filled(kit::kRed));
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
    chef._handFood->views = {AddHand(hands, "hand/left"), AddHand(hands, "hand/right")};
    chef.FullHand = AddFullHandsWarning(root);
    chef.LogClick = endCover;
    return chef;
}

}  // namespace dunelark
