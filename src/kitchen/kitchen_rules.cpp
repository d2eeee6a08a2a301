/*
 * Answers questions about a kitchen from its tables of actions, dishes, zones and drawn dishes,
 * and draws a dish from its look. CurrentKitchen picks the tables by restaurant, and the lookups
 * then search them in order, so the first matching row wins and a miss gives null or an empty
 * result. The station helpers and lesson reports also need a current LevelController.
 */
#include "kitchen/kitchen_rules.h"

#include <algorithm>
#include <set>
#include <utility>

#include "core/game_test_setting.h"
#include "engine/random.h"
#include "engine/ui/image.h"
#include "kitchen/disable_dish.h"
#include "level/level_controller.h"
#include "tutorial/tutorial_hc.h"

namespace dunelark {
namespace {

void Place(Object& object, Placement placement) {
    object.scale = placement.scale;
    object.SetLocalPosition(placement.at);
}

}  // namespace

void ReportToLesson(const StepHooks& hooks) {
    if (!TutorialHC::InLesson()) return;
    for (const StepHook& hook : hooks) {
        // Only the first matching hook is reported, so a hook for one level must stand before one
        // for any level.
        if (hook.level != kAnyLevel && hook.level != GameTestSetting::Num_Levels) continue;
        const bool firstCustomer = LevelController::Current()->CountCusTus == 1;
        TutorialHC::Instance->SetStep(firstCustomer ? hook.step : hook.laterStep.value_or(hook.step));
        return;
    }
}

// The item itself is unchanged; the caller gets the new one. A mark can go on once: marks 1 with a
// topping of mark 2 gives 3, and that topping then no longer fits.
std::optional<Held> StationAction::Topped(const Held& item) const {
    for (const Topping& topping : toppings) {
        if (item.busy && item.kind == topping.kind && item.dish == topping.onto && !(item.marks & topping.mark)) {
            return Held{topping.makes, item.kind, item.marks | topping.mark};
        }
    }
    return {};
}

// A sprite takes precedence over an object. Objects already under the holder stay, so the caller
// must clear them first.
void DrawDish(const DishLook& look, Placement placement, engine::Image& picture, const Ref<Object>& holder) {
    if (look.sprite) {
        picture.SetActive(true);
        picture.sprite = look.sprite();
        picture.SetNativeSize();
        Place(picture.object(), placement);
    } else if (const engine::Template build = look.object()) {
        Object& copy = engine::Instantiate(build, *holder, "dish");
        if (const Ref<DisableDish> plate = copy.Get<DisableDish>()) plate->OnActiveDish(false);
        Place(copy, placement);
    }
}

const StationAction* KitchenRules::Action(TapKind tap) const {
    const auto found = std::ranges::find(actions, tap, &StationAction::tap);
    return found == actions.end() ? nullptr : &*found;
}

const DishLook* KitchenRules::Look(int dish, TypeFood kind) const {
    const auto found = std::ranges::find_if(dishes, [&](const DishLook& look) {
        // Loose items all share noDish, so only their kind tells them apart. For a real dish the
        // number is enough and the kind is ignored.
        return look.item.dish == dish && (dish != noDish || look.item.kind == kind);
    });
    return found == dishes.end() ? nullptr : &*found;
}

int KitchenRules::OrderedDish(int stored) const {
    const auto drawn = std::ranges::find(drawnDishes, stored, &DrawnDish::stored);
    // The + 1 lets the last dish come up too. Each call draws anew, so a caller that needs one
    // steady answer must keep it.
    return drawn == drawnDishes.end() ? stored : engine::Random::Range(drawn->first, drawn->last + 1);
}

// Starts from what the pans give, follows the toppings to every dish they lead to, and returns the
// stored numbers in ascending order without duplicates.
std::vector<int> KitchenRules::StoredDishesFromPans() const {
    std::set<std::pair<TypeFood, int>> made;
    for (const StationAction& action : actions) {
        if (action.verb != Verb::TakeFromPan) continue;
        made.insert({action.gives.kind, action.gives.dish});
        for (const Topping& topping : action.toppings) made.insert({topping.kind, topping.makes});
    }
    // A topping may build on a dish whose own row comes later, so passes repeat until one adds
    // nothing. With 2 to 3 listed before 1 to 2, the first pass adds 2, the second adds 3 and the
    // third ends the loop.
    for (bool grew = true; grew;) {
        grew = false;
        for (const StationAction& action : actions) {
            for (const Topping& topping : action.toppings) {
                if (made.contains({topping.kind, topping.onto}))
                    grew |= made.insert({topping.kind, topping.makes}).second;
            }
        }
    }
    std::set<int> stored;
    for (const auto& [kind, dish] : made) {
        // Loose items have no stored number.
        if (dish != noDish) stored.insert(dish + storedDishOffset);
    }
    for (const DrawnDish& drawn : drawnDishes) {
        for (int dish = drawn.first; dish <= drawn.last; ++dish) {
            // One reachable dish in the range is enough to include the number that stands for the
            // whole draw.
            if (stored.contains(dish)) stored.insert(drawn.stored);
        }
    }
    return {stored.begin(), stored.end()};
}

const Zone* KitchenRules::ZoneAt(int node) const {
    const auto found = std::ranges::find(zones, node, &Zone::node);
    return found == zones.end() ? nullptr : &*found;
}

bool InBurgerRestaurant() {
    return GameTestSetting::IDRestaurant == kBurgerRestaurant;
}

const KitchenRules& KitchenOfRestaurant(int restaurant) {
    switch (restaurant) {
        case kBbqRestaurant: return BbqKitchen();
        case kSeafoodRestaurant: return SeafoodKitchen();
        case kSteakHouseRestaurant: return SteakHouseKitchen();
        // An unknown restaurant number gets the burger kitchen.
        default: return BurgerKitchen();
    }
}

const KitchenRules& CurrentKitchen() {
    return KitchenOfRestaurant(GameTestSetting::IDRestaurant);
}

Station& StationAt(int number) {
    return LevelController::Current()->StationAt(number);
}

Station& StationOf(const StationAction& action) {
    const LevelController& level = *LevelController::Current();
    // Counters are looked up separately from stations, so the verb decides what the action's
    // number refers to.
    return action.verb == Verb::UseCounter ? level.CounterAt(action.station) : level.StationAt(action.station);
}

}  // namespace dunelark
