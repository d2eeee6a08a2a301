/*
 * Draws one dish in either of the chef's hands, as a single picture or as an object built under
 * the hand. Show and InitFoodBBQ both go through Prepare, which wakes the hand and removes its old
 * dish, so nothing new is drawn over something old. Clear hides the hand and removes the dish too,
 * while the two ChangeHand methods skip Prepare and work on the views directly.
 */
#include "kitchen/control_hand_food.h"

#include "core/game_test_setting.h"
#include "effects/hand_effect.h"
#include "engine/ui/image.h"

namespace dunelark {
namespace {

// Starts from the hand's usual placement. A matching nudge replaces the position instead of adding
// to it, keeps the scale so far if it has none of its own, and the last match wins.
Placement PlaceInHand(const DishLook& look, Hand hand, Arrival arrival) {
    Placement placement = hand == Hand::Left ? look.left : look.right;
    for (const DishLook::Nudge& nudge : look.nudges) {
        if (nudge.hand != hand || nudge.arrival != arrival) continue;
        placement = {nudge.at, nudge.scale.value_or(placement.scale)};
    }
    return placement;
}

bool ShowsPlate(Plate plate, Arrival arrival) {
    if (plate == Plate::WhenHandedOver) return arrival == Arrival::FromCounter || arrival == Arrival::FromOtherHand;
    return plate != Plate::Hidden;
}

// The view doesn't record which form the dish took, so both the picture and the built objects go.
void RemoveFood(const ControlHandFood::View& view) {
    view.food->SetActive(false);
    for (const Ref<Object>& dish : view.dishes->Children()) dish->Destroy();
}

}  // namespace

void ControlHandFood::Show(Hand hand, const DishLook& look, Arrival arrival) {
    View& view = Prepare(hand);
    view.plate->SetActive(ShowsPlate(look.plate, arrival));
    // SwitchedOff passes ShowsPlate, so the plate's object is active and only its image is
    // disabled.
    if (look.plate == Plate::SwitchedOff) view.plate->SetEnabled(false);
    DrawDish(look, PlaceInHand(look, hand, arrival), *view.food, view.dishes);
}

void ControlHandFood::Clear(Hand hand) {
    View& view = (*this)[hand];
    view.hand->SetActive(false);
    RemoveFood(view);
}

void ControlHandFood::ChangeHand() {
    engine::Image& left = *(*this)[Hand::Left].food;
    const engine::Image& right = *(*this)[Hand::Right].food;
    left.sprite = right.sprite;
    left.SetNativeSize();
    left.object().scale = right.object().scale;
    left.object().position = right.object().position;
}

void ControlHandFood::ChangeHandSeafood() {
    (*this)[Hand::Left].hand->SetActive(true);
    (*this)[Hand::Right].hand->SetActive(false);
}

void ControlHandFood::InitFoodBBQ(int IDHand) {
    // Another number leaves both hands untouched.
    if (IDHand != 1 && IDHand != 2) return;
    View& view = Prepare(IDHand == 1 ? Hand::Left : Hand::Right);
    view.plate->SetActive(true);
    const std::string name =
        fmt::format("BBQMeat{}_{}", GameTestSetting::BBQMeat_Up.Get(), GameTestSetting::BBQChili_Up.Get());
    if (const engine::Template meat = GameTestSetting::Obj_FoodDone(GameTestSetting::myBundleBBQ, name)) {
        engine::Instantiate(meat, *view.dishes, "dish").SetLocalPosition({-4, -9});
    }
}

// Leaves the hand shown, bouncing and bare.
ControlHandFood::View& ControlHandFood::Prepare(Hand hand) {
    View& view = (*this)[hand];
    view.hand->SetActive(true);
    view.effect->OnPlayEffect();
    RemoveFood(view);
    return view;
}

}  // namespace dunelark
