#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/item_levels.h"
#include "engine/fwd.h"
#include "engine/resources/sprite.h"
#include "kitchen/held.h"

// One restaurant's kitchen as rows: what each station does, what its clocks cook and how its dishes look.
// The chef, the clocks and the counters are the same everywhere and read only these.
namespace dunelark {

class CharacterObject;
class ControlPan;
class Station;

inline constexpr int kNoStation = -1;
inline constexpr int kAnyLevel = 0;

using Sound = void (*)();
using SpriteSource = std::function<engine::Sprite()>;
using UpgradeLevel = std::function<int()>;

// Rows outlive levels, so they look up a table's entry or an item's level each time.
inline SpriteSource From(const engine::Sprite& tableEntry) {
    return [&tableEntry] { return tableEntry; };
}
inline UpgradeLevel LevelOf(const ItemLevel& item) {
    return [&item] { return item.Get(); };
}

// The hint that a lesson moves on to. Of a list, the first that fits the level counts.
struct StepHook {
    int level;
    int step;
    std::optional<int> laterStep{};  // instead, from the second customer on
};
using StepHooks = std::vector<StepHook>;
void ReportToLesson(const StepHooks& hooks);

// Stations

enum class Side { None, Left, Right };
enum class Verb {
    PutOnPan,
    TakeFromPan,
    AddTopping,
    StartMachine,
    TakeCup,
    TakeFries,
    TakeFromStand,
    UseCounter,
    ThrowAway,
    Serve
};

// A held item of this kind and dish id becomes another, unless it has the mark already.
struct Topping {
    TypeFood kind;
    int onto;
    int makes;
    unsigned mark = mark::kNone;
};

struct StationAction {
    TapKind tap;
    Side side = Side::None;  // where she works, in a kitchen with two spots
    int zone = 0;            // and in one with routes
    Verb verb;
    int station;                      // the button that is tapped; a burger counter's entry of ListMenuBar
    int cooksAt = station;            // the pan or machine behind it
    int secondButton = kNoStation;    // its tap mark is cleared too
    Held gives{};                     // what is taken
    std::vector<Topping> toppings{};  // of a pan: what its food completes instead of being taken
    Sound sound = nullptr;
    // Before acting, the full-hands warning shows when both hands are busy and carry these marks.
    std::optional<unsigned> warnsFirst{};
    bool warnsWhenRefused = false;
    bool restartsMachine = true;  // after a cup is taken
    bool wakesMachine = false;    // an idle one starts even when no cup is taken
    StepHooks steps{};
    StepHooks stepsOnParking{};

    // The hand's item after this topping, if it takes it.
    std::optional<Held> Topped(const Held& item) const;
};

// Clocks

struct PanKind {
    ClockType type;
    const float* cookSeconds;
    const float* burnSeconds;
    UpgradeLevel level;  // the second slot comes with level 2
    SpriteSource raw, cooked, burnt;
    bool popsIn = true;
    bool rings = true;
    bool smokesWhenBurnt = false;
    std::optional<int> firstBurnHint{};
    void (ControlPan::*placeFirstSlot)() = nullptr;
    StepHooks steps{};  // when the food is done
};

struct MachineKind {
    ClockType type;
    const float* cookSeconds;
    UpgradeLevel cups{};
    SpriteSource emptyCup{};  // without one, an empty cup is hidden
    SpriteSource fullCup{};
    SpriteSource workingFace{}, doneFace{};
    Sound doneSound = nullptr;
    void (*onWorking)(bool working) = nullptr;
    StepHooks steps{};
};

// Pictures

struct Placement {
    Vec2 at{0};
    Vec2 scale{1};
};

enum class Plate {
    Shown,
    Hidden,
    WhenHandedOver,  // only once it has been on a counter or in the other hand
    SwitchedOff,     // the dish brings its own, and the hand's stays away for the rest of the level
};

// How an item came into a hand, where that makes a difference to its picture.
enum class Arrival { Made, WithThirdTopping, FromFirstSlotAlone, FromSecondSlotOfTwo, FromCounter, FromOtherHand };

struct DishLook {
    struct Nudge {
        Arrival arrival;
        Hand hand;
        Vec2 at;
        std::optional<Vec2> scale{};
    };

    Held item;  // also the kind and marks that it gets back when it is taken from a counter
    SpriteSource sprite{};
    std::function<engine::Template()> object{};  // instead of a sprite
    Placement left{}, right = left, counter{};
    Plate plate = Plate::Shown;
    std::vector<Nudge> nudges{};
};

// Shows a dish in `picture`, or as a copy of its object under `holder`.
void DrawDish(const DishLook& look, Placement placement, engine::Image& picture, const Ref<Object>& holder);

// The kitchen

// An order for `stored` stands for one of the dishes from `first` to `last`, drawn as the order is read.
struct DrawnDish {
    int stored, first, last;
};

// A node of the walk grid at which routes end. A tap sends the chef there by carrying its route index.
struct Zone {
    int number, node, routeIndex;
};

struct KitchenRules {
    int noDish;          // the dish id of an empty hand and of a loose item
    int startNode = 43;  // of the walk grid; this one lies between her two spots
    int bin;
    Vec2 leftHandRunningLeft{50, 260};
    bool keepsPictureWhenMovingLeft = false;  // and leaves the plates alone

    std::vector<StationAction> actions{};
    std::vector<PanKind> pans{};
    std::vector<MachineKind> machines{};
    std::vector<DishLook> dishes{};

    int (*price)(int dish) = nullptr;
    // Serves the customer at a bar slot, and moves a lesson on or ends it.
    void (*visitBar)(CharacterObject& chef, Station& bar, int slot) = nullptr;
    std::vector<int> bars{};   // station numbers by bar slot
    std::vector<int> seats{};  // station numbers of the seats that customers are shown to
    // Closing the level locks the bars and the seats. The BBQ leaves its bar to the tap blocker instead.
    bool locksBarsWhenClosed = true;

    // The order tables store each dish id plus this.
    int storedDishOffset = 0;
    std::vector<DrawnDish> drawnDishes{};

    // With zones the chef follows routes over the walk grid, instead of crossing between two spots.
    std::vector<Zone> zones{};

    bool HasRoutes() const { return !zones.empty(); }

    // Null when there is no such row.
    const Zone* ZoneAt(int node) const;
    const StationAction* Action(TapKind tap) const;
    const DishLook* Look(int dish, TypeFood kind = TypeFood::NONE) const;
    // The dish that an order table's entry asks for; some entries draw it by chance.
    int OrderedDish(int stored) const;
    // The entries of the order tables for the dishes whose making takes a pan's food: what a pan gives, all that
    // toppings make of it, and an entry that draws one of those.
    std::vector<int> StoredDishesFromPans() const;

    Held EmptyHand() const { return {.dish = noDish, .busy = false}; }
    bool IsDish(const Held& item) const { return item.busy && item.dish != noDish; }
};

const KitchenRules& BurgerKitchen();
const KitchenRules& BbqKitchen();
const KitchenRules& SeafoodKitchen();
const KitchenRules& SteakHouseKitchen();
// The burger restaurant's for an unknown restaurant.
const KitchenRules& KitchenOfRestaurant(int restaurant);
const KitchenRules& CurrentKitchen();
bool InBurgerRestaurant();

// The running level's station of that number, and the button that an action belongs to.
Station& StationAt(int number);
Station& StationOf(const StationAction& action);

}  // namespace dunelark
