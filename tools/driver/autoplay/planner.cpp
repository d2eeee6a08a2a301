/*
 * Picks the next tap by ranking the useful ones and keeping the best. An Allotment first ties the
 * items in the hands and on the counters to the dishes wanted; the Planner then goes through
 * hands, counters and sources, and puts each tap that would help through Propose. A pan close to
 * burning cuts this short. Nothing is remembered between calls, and the tap returned points into
 * the rules of the view, so it outlives the Planner.
 */
#include "driver/autoplay/planner.h"

#include <algorithm>
#include <bit>

namespace driver {
namespace {

using dunelark::KitchenRules;
using dunelark::Verb;
using Source = KitchenView::Source;

// Follows the toppings recursively until one chain ends in the dish. This relies on toppings never
// leading back to an earlier item, or the recursion might not end.
bool CanBecome(const KitchenRules& rules, const Held& item, int dish) {
    if (item.dish == dish) return true;
    return std::ranges::any_of(rules.actions, [&](const StationAction& action) {
        const auto topped = action.toppings.empty() ? std::nullopt : action.Topped(item);
        return topped && CanBecome(rules, *topped, dish);
    });
}

// A dish that somebody wants, or a spare, and the item already made that is meant for it.
struct Need {
    int dish;
    const KitchenView::Guest* guest;  // null for a spare
    // Indices into the hands and counters of the view. At most one of the two is set, because
    // Allot passes over needs that are no longer open.
    std::optional<std::size_t> hand{}, counter{};

    bool IsOpen() const { return !hand && !counter; }
};

// Gives each need the item that is nearest to it: the finished ones first, then those with the fewest uses left.
class Allotment {
public:
    Allotment(const KitchenView& view, const Tactics& tactics) : view_(view) {
        // Needs listed earlier get their items first, so the guest in onlySlot goes ahead of the
        // others. Without an onlySlot no guest matches, and all are added in the second round, in
        // order of patience.
        for (const bool chosen : {true, false}) {
            for (const auto& guest : view.guests) {
                if ((guest.slot == tactics.onlySlot) != chosen) continue;
                for (const int dish : guest.wants) needs.push_back({dish, &guest});
            }
        }
        AllotHands();
        AllotCounters();
        // Spares join only now, so they get what the guests left over. Counters go first this
        // time, so a spare that already stands on one settles the need before a held item can
        // claim it.
        for (const int dish : tactics.spares) needs.push_back({dish, nullptr});
        AllotCounters();
        AllotHands();
    }

    std::vector<Need> needs;

    const Need* OfHand(std::size_t hand) const {
        const auto found = std::ranges::find(needs, std::optional(hand), &Need::hand);
        return found == needs.end() ? nullptr : &*found;
    }
    long HandsInUse() const {
        return std::ranges::count_if(needs, [](const Need& need) { return need.hand && need.guest; });
    }

private:
    using Place = std::optional<std::size_t> Need::*;

    void AllotHands() {
        const auto& hands = view_.hands;
        // Two marks on the left and three on the right put the right hand first. A tie leaves the
        // left one first.
        const bool rightFirst = hands.size() == 2 && std::popcount(hands[1].marks) > std::popcount(hands[0].marks);
        // All exact matches are settled before any unfinished item is considered. Otherwise an
        // item that could still become the dish might take the need from one that already is the
        // dish.
        for (const bool exact : {true, false}) {
            for (std::size_t turn = 0; turn < hands.size(); ++turn) {
                const std::size_t hand = rightFirst ? 1 - turn : turn;
                Allot(hands[hand], &Need::hand, hand, exact);
            }
        }
    }
    void AllotCounters() {
        for (const bool exact : {true, false}) {
            for (std::size_t counter = 0; counter < view_.counters.size(); ++counter) {
                if (const auto& dish = view_.counters[counter].dish) Allot(*dish, &Need::counter, counter, exact);
            }
        }
    }
    void Allot(const Held& item, Place place, std::size_t index, bool exact) {
        // An item that has a need keeps it, which is why both Allot rounds can run over the same
        // hands and counters.
        if (std::ranges::find(needs, std::optional(index), place) != needs.end()) return;
        for (Need& need : needs) {
            if (!need.IsOpen() || !(exact ? item.dish == need.dish : CanBecome(*view_.rules, item, need.dish)))
                continue;
            need.*place = index;
            return;
        }
    }

    const KitchenView& view_;
};

class Planner {
public:
    Planner(const KitchenView& view, const Tactics& tactics) : view_(view), tactics_(tactics), plan_(view, tactics) {}

    const StationAction* Choose() {
        const Source* endangered = PanAboutToBurn();
        // With both hands full she cannot take the food yet, so only the steps that may free a
        // hand are considered below.
        if (endangered && view_.HasFreeHand()) return endangered->take;

        for (std::size_t hand = 0; hand < view_.hands.size(); ++hand) ConsiderHand(hand);
        ConsiderClearingHands();
        if (!endangered) {
            ConsiderCounters();
            for (const Source& source : view_.sources) ConsiderSource(source);
        }
        return best_;
    }

private:
    // Among taps that are otherwise as good, the earlier kind wins.
    enum class Aim { Cook, Top, Serve, Park, Fetch, Take, Tidy };

    void Propose(const StationAction& action, Aim aim, bool forSpare = false) {
        const bool across = view_.IsAcross(action);
        // Tier 0 is work on this side and 1 work across the kitchen; taking for a spare here is 2,
        // and anything for a spare across is 3. Tiers compare before aims, so a topping on this
        // side, {0, Top}, beats serving across, {1, Serve}. On a full tie the earlier proposal
        // stays.
        const int tier = forSpare && across ? 3 : forSpare && aim == Aim::Take ? 2 : across;
        if (best_ && std::pair(tier, aim) >= bestRank_) return;
        best_ = &action;
        bestRank_ = {tier, aim};
    }

    bool Pursues(const Need& need) const {
        // With an onlySlot, spares are not pursued either, since they have no guest.
        return !tactics_.onlySlot || (need.guest && need.guest->slot == tactics_.onlySlot);
    }
    // A tap on a pan throws its burnt food away.
    bool MayTap(const Source& source) const { return source.burnt == 0 || tactics_.mayWaste; }

    const Source* PanAboutToBurn() const {
        // Enough to finish what she holds, serve it across the kitchen and come back.
        const float margin = 2 * view_.walkSeconds + 6 * tactics_.tapSeconds + 0.5f;
        const Source* first = nullptr;
        for (const Source& source : view_.sources) {
            if (source.portions.empty() || !MayTap(source)) continue;
            const auto& portion = source.portions.front();
            // Portions that never burn have an infinite burnsAt and always drop out here, which
            // rules out machines and stands.
            if (portion.burnsAt - view_.now > margin || portion.readyAt > view_.ArrivalAt(*source.take)) continue;
            if (!first || portion.burnsAt < first->portions.front().burnsAt) first = &source;
        }
        return first;
    }

    void ConsiderHand(std::size_t hand) {
        const Held& item = view_.hands[hand];
        const Need* need = plan_.OfHand(hand);
        if (need && item.dish == need->dish) {
            // A finished spare gets no proposal here; ConsiderClearingHands parks it.
            if (need->guest) Propose(*need->guest->serve, Aim::Serve);
            return;
        }
        // What nobody wants is still made into a dish, since nothing else can be put down.
        if (!need && view_.rules->IsDish(item)) return;
        for (const StationAction& action : view_.rules->actions) {
            const auto topped = action.Topped(item);
            if (!topped || (need && !CanBecome(*view_.rules, *topped, need->dish)) || SpoilsOtherHand(action)) continue;
            Propose(action, Aim::Top, need && !need->guest);
        }
    }

    // A topping goes on the left item whenever that takes it.
    bool SpoilsOtherHand(const StationAction& topping) const {
        // Tries the topping on a copy and allots anew. If two hands were meant for guests before
        // and only one is afterwards, the topping went to the wrong item.
        KitchenView after = view_;
        after.Imagine(topping);
        return Allotment(after, tactics_).HandsInUse() < plan_.HandsInUse();
    }

    void ConsiderClearingHands() {
        const auto ordered = [this](std::size_t hand) { return plan_.OfHand(hand) && plan_.OfHand(hand)->guest; };
        const auto hand = view_.HandToPark();
        if (!hand || ordered(*hand)) return;
        const auto free = std::ranges::find_if(view_.counters, [](const auto& counter) { return !counter.dish; });
        if (free != view_.counters.end()) {
            // With a hand still free, parking ranks as work for a spare, so she does not cross the
            // kitchen for it while there is anything better to do.
            Propose(*free->use, Aim::Park, view_.HasFreeHand());
        } else if (tactics_.mayWaste && !view_.HasFreeHand() && !ordered(0)) {
            Propose(*std::ranges::find(view_.rules->actions, Verb::ThrowAway, &StationAction::verb), Aim::Tidy);
        }
    }

    void ConsiderCounters() {
        if (!view_.HasFreeHand()) return;
        for (const Need& need : plan_.needs) {
            if (need.counter && need.guest && Pursues(need)) Propose(*view_.counters[*need.counter].use, Aim::Fetch);
        }
    }

    void ConsiderSource(const Source& source) {
        std::size_t portion = 0;
        for (const Need& need : plan_.needs) {
            if (!need.IsOpen() || !Pursues(need) || !CanBecome(*view_.rules, source.take->gives, need.dish)) continue;
            if (portion == 0 && !source.portions.empty()) ConsiderTaking(source, need);
            // Each need claims one portion in turn, and only needs beyond the portions there call
            // for more cooking. With two portions and three needs, the first two stop here and the
            // third goes on.
            if (portion++ < source.portions.size()) continue;
            if (source.room > 0) {
                Propose(source.start ? *source.start : *source.take, Aim::Cook, !need.guest);
            } else if (source.burnt > 0 && MayTap(source)) {
                Propose(*source.take, Aim::Tidy);
            }
        }
    }

    void ConsiderTaking(const Source& source, const Need& need) {
        if (!view_.HasFreeHand() || !MayTap(source)) return;
        if (source.portions.front().readyAt > view_.ArrivalAt(*source.take)) return;
        Propose(*source.take, Aim::Take, !need.guest);
    }

    const KitchenView& view_;
    const Tactics& tactics_;
    const Allotment plan_;
    const StationAction* best_ = nullptr;
    // Means something only once best_ is set, which Propose tests first.
    std::pair<int, Aim> bestRank_;
};

}  // namespace

const StationAction* NextTap(const KitchenView& view, const Tactics& tactics) {
    return Planner(view, tactics).Choose();
}

std::optional<int> PlainDishOf(const KitchenView& view, int dish) {
    for (const Source& source : view.sources) {
        if (!source.IsPan() || !CanBecome(*view.rules, source.take->gives, dish)) continue;
        std::vector<int> firstDishes;
        for (const StationAction& action : view.rules->actions) {
            if (const auto topped = action.Topped(source.take->gives)) firstDishes.push_back(topped->dish);
        }
        // A single result means that every dish from this pan passes through it. With several, no
        // dish is common to all, and the next pan is tried.
        if (firstDishes.size() == 1) return firstDishes.front();
    }
    return {};
}

}  // namespace driver
