#pragma once

#include <array>

#include "engine/fwd.h"
#include "kitchen/kitchen_rules.h"

namespace dunelark {

class HandEffect;

// Draws what the chef carries.
class ControlHandFood : public engine::Component {
public:
    struct View {
        Ref<Object> hand;  // hidden while it is empty
        Ref<HandEffect> effect;
        Ref<engine::Image> plate;
        Ref<engine::Image> food;  // a dish that is one picture
        Ref<Object> dishes;       // the parent of a dish that is an object
    };

    std::array<View, 2> views;

    View& operator[](Hand hand) { return views[std::size_t(hand)]; }

    void Show(Hand hand, const DishLook& look, Arrival arrival);
    void Clear(Hand hand);
    // Copies the right hand's picture into the left, and leaves the plates as they are.
    void ChangeHand();
    // Shows the left hand instead of the right, and leaves the pictures as they are.
    void ChangeHandSeafood();
    // Shows the BBQ content package's grilled meat in hand 1 (left) or 2 (right).
    void InitFoodBBQ(int IDHand);

private:
    View& Prepare(Hand hand);
};

}  // namespace dunelark
