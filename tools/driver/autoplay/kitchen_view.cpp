/*
 * Turns the live kitchen into plain values and then plays taps forward on them. Look reads the
 * chef, the stations and the guests once, while Imagine changes only the view it is called on, so
 * a tap can be tried on a copy without touching the game. The StationAction pointers in a view
 * point into the rules that Look stored, and Imagine finds what was tapped by comparing these
 * addresses, so it must be given an action from those same rules.
 */
#include "driver/autoplay/kitchen_view.h"

#include <algorithm>

#include "core/game_test_setting.h"
#include "customers/customer_object.h"
#include "customers/heart_time_lest.h"
#include "customers/status_object.h"
#include "kitchen/character_object.h"
#include "kitchen/clock_manage.h"
#include "kitchen/control_pan.h"
#include "kitchen/station.h"

namespace driver {
namespace {

using namespace dunelark;
using Portion = KitchenView::Portion;
using Source = KitchenView::Source;

// A dial cannot be read to the frame.
constexpr float kDialError = 0.1f;

Portion PortionOn(const ClockManage& clock) {
    // A clock at 3 of 5 seconds gives 2.1, so a tap is planned slightly late rather than before
    // the food is done.
    return {.readyAt = clock.isComplete ? 0 : clock.TimeCook - clock.time + kDialError};
}

void LookAtPan(Source& pan, const KitchenRules& rules) {
    const auto& slots = StationAt(pan.take->cooksAt)._controPan->LstClock;
    const auto kind = std::ranges::find(rules.pans, slots.front()->TypeFoodClock, &PanKind::type);
    // Room starts as the places that the pan's level gives, and each filled slot takes one away. A
    // pan above level 1 with one portion cooking and one burnt ends with room 0, one portion and
    // burnt 1.
    pan.room = kind->level() > 1 ? 2 : 1;
    for (const auto& slot : slots) {
        if (!slot->isNull) continue;
        --pan.room;
        if (slot->isDone) {
            ++pan.burnt;
            continue;
        }
        Portion& portion = pan.portions.emplace_back(PortionOn(*slot));
        // With 5 seconds to cook, 4 to burn and 6 on the clock, 3 are left. An inactive clock
        // keeps kNever.
        if (slot->IsActive()) portion.burnsAt = slot->TimeCook + slot->TimeBurnt - slot->time;
    }
    std::ranges::sort(pan.portions, {}, &Portion::burnsAt);
    // Being stable, this sort keeps the order by burnsAt among equal readyAt. Finished portions
    // all have 0, so the front one is the finished portion that burns first.
    std::ranges::stable_sort(pan.portions, {}, &Portion::readyAt);
}

void LookAtMachine(Source& machine) {
    const ClockManage& clock = *StationAt(machine.take->cooksAt)._clock;
    const bool hasCups = machine.take->verb == Verb::TakeCup;
    // isComplete counts as 0 or 1 here. The portions that resize makes are ready at 0 and never
    // burn.
    machine.portions.resize(hasCups ? std::ranges::count(clock.LstCoffee, 1) : clock.isComplete);
    if (clock.IsActive() && !clock.isComplete) machine.portions.push_back(PortionOn(clock));
    machine.room = machine.portions.empty() ? 1 : 0;
}

const StationAction* StarterOf(const StationAction& take, const KitchenRules& rules) {
    const auto found = std::ranges::find_if(rules.actions, [&](const StationAction& each) {
        return each.cooksAt == take.cooksAt && (each.verb == Verb::PutOnPan || each.verb == Verb::StartMachine);
    });
    return found == rules.actions.end() ? nullptr : &*found;
}

Source LookAtSource(const StationAction& take, const KitchenRules& rules) {
    Source source{.take = &take};
    if (take.verb == Verb::TakeFromStand) {
        source.portions.resize(2);  // as many as she can carry
        return source;
    }
    source.start = StarterOf(take, rules);
    if (source.IsPan()) {
        LookAtPan(source, rules);
    } else {
        LookAtMachine(source);
    }
    return source;
}

KitchenView::Counter LookAtCounter(const StationAction& use, const KitchenRules& rules) {
    const Station& counter = StationOf(use);
    if (!counter.isFull) return {&use};
    return {&use, rules.Look(counter.idFood)->item};
}

std::optional<KitchenView::Guest> LookAtBar(const StationAction& serve) {
    const Ref<CustomerObject> customer = StationOf(serve).ObjCustomerCurrent;
    if (!customer || customer->ProductID.empty()) return {};
    return {{&serve, customer->barPos, customer->ProductID, customer->StatusObj->TimeLest->_fillAmount}};
}

}  // namespace

KitchenView KitchenView::Look() {
    const CharacterObject& chef = *CharacterObject::Instance;
    KitchenView view;
    view.rules = &CurrentKitchen();
    view.side = chef.pre_dir;
    view.walkSeconds = chef.SpeedChar - CharacterObject::deltaSpeed;
    // Empty hands are left out, so an item in the right hand alone sits at index 0.
    for (const Hand hand : kBothHands) {
        if (chef.Holding(hand).busy) view.hands.push_back(chef.Holding(hand));
    }
    for (const StationAction& action : view.rules->actions) {
        switch (action.verb) {
            case Verb::TakeFromPan:
            case Verb::TakeCup:
            case Verb::TakeFries:
            case Verb::TakeFromStand: view.sources.push_back(LookAtSource(action, *view.rules)); break;
            case Verb::UseCounter: view.counters.push_back(LookAtCounter(action, *view.rules)); break;
            case Verb::Serve:
                if (auto guest = LookAtBar(action)) view.guests.push_back(std::move(*guest));
                break;
            default: break;
        }
    }
    std::ranges::stable_sort(view.guests, {}, &Guest::patience);
    return view;
}

std::optional<std::size_t> KitchenView::HandToPark() const {
    // The test comes before the subtraction takes effect, so two items are visited as 1, then 0,
    // and the unsigned index does not wrap.
    for (std::size_t hand = hands.size(); hand-- > 0;) {
        if (rules->IsDish(hands[hand])) return hand;
    }
    return {};
}

void KitchenView::Imagine(const StationAction& action) {
    // The arrival depends on the side where the chef stood before, so it must be worked out before
    // side changes.
    now = ArrivalAt(action);
    side = action.side;
    for (Source& source : sources) {
        if (source.take == &action) Take(source);
        if (source.start != &action || source.room == 0) continue;
        --source.room;
        source.portions.push_back({.readyAt = kNever});  // its dial will tell, at the next look
    }
    for (Counter& counter : counters) {
        if (counter.use == &action) UseCounter(counter);
    }
    for (Guest& guest : guests) {
        if (guest.serve == &action) Serve(guest);
    }
    for (Held& item : hands) {
        if (const auto topped = action.Topped(item)) {
            item = *topped;
            break;
        }
    }
    if (action.verb == Verb::ThrowAway && !hands.empty()) hands.erase(hands.begin());
}

void KitchenView::Take(Source& source) {
    // One tap clears one burnt portion and then still takes a finished one if it can.
    if (source.burnt > 0) {
        --source.burnt;
        ++source.room;
    }
    if (!HasFreeHand() || source.portions.empty() || source.portions.front().readyAt > now) return;
    hands.push_back(source.take->gives);
    if (source.take->verb == Verb::TakeFromStand) return;
    source.portions.erase(source.portions.begin());
    // A machine gets no room back here, so the view expects no new start from it until the next
    // look.
    if (source.IsPan()) ++source.room;
}

void KitchenView::UseCounter(Counter& counter) {
    if (counter.dish) {
        if (HasFreeHand()) hands.push_back(*std::exchange(counter.dish, {}));
    } else if (const auto hand = HandToPark()) {
        counter.dish = hands[*hand];
        hands.erase(hands.begin() + long(*hand));
    }
}

void KitchenView::Serve(Guest& guest) {
    // Each dish that is found uses up one held item. A guest who wants 7 and 7 while she holds a
    // single 7 still wants the other one.
    std::erase_if(guest.wants, [this](int dish) {
        const auto held = std::ranges::find(hands, dish, &Held::dish);
        if (held == hands.end()) return false;
        hands.erase(held);
        return true;
    });
}

}  // namespace driver
