/*
 * Keeps the two hand records and their pictures in step. Hold and EmptyHand change both together,
 * and the two taking methods go through Hold and report whether the item found a place. EmptyHand
 * also keeps the rule that the right hand is busy only while the left one is.
 */
#include <algorithm>

#include "engine/ui/image.h"
#include "kitchen/character_object.h"
#include "kitchen/control_hand_food.h"
#include "kitchen/station.h"

namespace dunelark {

void CharacterObject::CheckFullHand(unsigned marks) {
    if (std::ranges::all_of(hands_, [marks](const Held& item) { return item.busy && item.Has(marks); })) {
        FullHand->SetActive(true);
    }
}

void CharacterObject::CheckHideFoodBar(Station& _clickItem) {
    const std::vector<Ref<Object>> children = _clickItem.object().Children();
    // The list is a copy, so destroying a child does not disturb the loop.
    for (std::size_t child = 1; child < children.size(); ++child) children[child]->Destroy();
    _clickItem.Img1->SetActive(false);
}

void CharacterObject::Hold(Hand hand, const Held& item, Arrival arrival) {
    hands_[std::size_t(hand)] = item;
    // The record changes even when the kitchen has no look for the item; only the picture is then
    // left as it was.
    if (const DishLook* look = CurrentKitchen().Look(item.dish, item.kind)) _handFood->Show(hand, *look, arrival);
}

bool CharacterObject::TakeInFreeHand(const StationAction& action, const Held& item, Arrival arrival) {
    for (const Hand hand : kBothHands) {
        if (Holding(hand).busy) continue;
        Hold(hand, item, arrival);
        return true;
    }
    if (action.warnsWhenRefused) CheckFullHand();
    return false;
}

bool CharacterObject::TopHeldItem(const StationAction& action, Arrival arrival) {
    for (const Hand hand : kBothHands) {
        if (const std::optional<Held> topped = action.Topped(Holding(hand))) {
            Hold(hand, *topped, arrival);
            return true;
        }
    }
    return false;
}

// When that frees her left hand, it takes over what her right one holds.
void CharacterObject::EmptyHand(Hand hand, bool redrawMovedItem) {
    const KitchenRules& kitchen = CurrentKitchen();
    if (hand == Hand::Left && isHandRight()) {
        if (kitchen.keepsPictureWhenMovingLeft && !redrawMovedItem) {
            hands_[std::size_t(Hand::Left)] = Holding(Hand::Right);
            _handFood->ChangeHand();
        } else {
            Hold(Hand::Left, Holding(Hand::Right), Arrival::FromOtherHand);
        }
        // The right hand is now the one to clear. With dish 3 on the left and 5 on the right,
        // emptying the left ends with 5 on the left and nothing on the right.
        hand = Hand::Right;
    }
    hands_[std::size_t(hand)] = kitchen.EmptyHand();
    _handFood->Clear(hand);
}

}  // namespace dunelark
