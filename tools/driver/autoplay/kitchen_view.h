#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "kitchen/kitchen_rules.h"

namespace driver {

using dunelark::Held;
using dunelark::StationAction;

// The kitchen as a player sees it, and as they picture it after the taps that the chef has yet to work through.
// Times count in seconds from the look.
struct KitchenView {
    static constexpr float kNever = std::numeric_limits<float>::infinity();

    struct Portion {
        float readyAt = 0;
        float burnsAt = kNever;
    };
    // A pan, a machine or a stand.
    struct Source {
        const StationAction* take = nullptr;
        const StationAction* start = nullptr;  // puts food on the pan, or switches the machine on
        std::vector<Portion> portions{};       // the earliest first
        int room = 0;                          // for how many more starts
        int burnt = 0;

        bool IsPan() const { return take->verb == dunelark::Verb::TakeFromPan; }
    };
    struct Counter {
        const StationAction* use = nullptr;
        std::optional<Held> dish{};
    };
    struct Guest {
        const StationAction* serve = nullptr;
        int slot = 0;
        std::vector<int> wants{};
        float patience = 1;
    };

    const dunelark::KitchenRules* rules = nullptr;
    float now = 0;  // when the chef is free
    float walkSeconds = 1;
    dunelark::Side side = dunelark::Side::None;
    std::vector<Held> hands;  // the left one first
    std::vector<Source> sources;
    std::vector<Counter> counters;
    std::vector<Guest> guests;  // those with an open order, the least patient first

    static KitchenView Look();

    bool HasFreeHand() const { return hands.size() < 2; }
    bool IsAcross(const StationAction& action) const { return action.side != side; }
    float ArrivalAt(const StationAction& action) const { return now + (IsAcross(action) ? walkSeconds : 0); }
    // The hand whose dish an empty counter would take.
    std::optional<std::size_t> HandToPark() const;

    // Pictures what a tap will lead to.
    void Imagine(const StationAction& action);

private:
    void Take(Source& source);
    void UseCounter(Counter& counter);
    void Serve(Guest& guest);
};

}  // namespace driver
