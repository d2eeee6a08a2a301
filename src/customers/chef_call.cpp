/*
 * Passes the index to TapQueue with the burger's kind of place or the other kind. A restaurant
 * outside the known numbers queues nothing.
 */
#include "customers/chef_call.h"

#include "core/game_test_setting.h"
#include "kitchen/tap_queue.h"

namespace dunelark {

void CallChef(int index, TypePosChar burgerPlace, TypeMovePos otherPlace) {
    const int restaurant = GameTestSetting::IDRestaurant;
    if (restaurant == kBurgerRestaurant) {
        TapQueue::Add(index, burgerPlace);
    } else if (restaurant >= kBbqRestaurant && restaurant <= kSteakHouseRestaurant) {
        TapQueue::Add(index, otherPlace);
    }
}

}  // namespace dunelark
