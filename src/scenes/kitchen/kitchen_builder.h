#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/fwd.h"
#include "engine/resources/sprite.h"
#include "kitchen/kitchen_rules.h"
#include "scenes/level/level_interface.h"

namespace dunelark {

class ClockManage;
class ItemClick;
class KitchenSetup;
class MenuBarAdd;
class ProductObject;
class UIEffectItem;

// One station in the scene.
struct StationView {
    Ref<Object> place;  // stays when the station is locked away
    Ref<Station> station;
    Ref<engine::Image> picture;  // whatever lies on the station is a child of this, and bounces with it
    Ref<UIEffectItem> bounce;
    Ref<Object> upgradeEffect;
};

struct StationLayout {
    int number;
    std::string sprite;
    Vec2 centre;
    Vec2 size{0};  // the sprite's own, when not given
};

// How a station that opens with a food looks until then.
struct Locking {
    int number;
    int entry;              // in the set-up's lists
    bool padlocked = true;  // or only covered
    bool announced = true;  // pops in, instead of simply being there
    float landsAt = 0;      // the height at which its announcement's hop ends
};

// Places count from the station's centre.
struct PanLayout {
    std::array<Vec2, 2> slots{{{-37, 17}, {37, 17}}};
    Vec2 dialFromSlot{0, 41};
    Vec2 foodOrigin{0};  // where the rules' food positions count from
};

struct CupLayout {
    Vec2 size;
    std::vector<Vec2> places;
    bool steams = false;
};

// Builds a level scene from a restaurant's layout. Every station takes its tap from the kitchen's rules.
class KitchenBuilder {
public:
    KitchenBuilder(Object& sceneRoot, const KitchenRules& rules);

    Object& canvas() const { return *canvas_; }
    const StationView& operator[](int number) const { return views_.at(number); }

    // By station number, for the level controller; only one of the two is filled.
    std::vector<Ref<ProductObject>> products;
    std::vector<Ref<ItemClick>> items;
    Ref<Object> cupcakeButton;  // from Finish

    void AddStations(const std::vector<StationLayout>& layouts);
    // The lower part of a machine as a button of its own.
    void AddSecondButton(int number, int machine);
    // `dishAt` is where the rules' dish positions count from.
    void AddCounter(int number, int ordinal, Vec2 centre, Vec2 dishAt, float dishScale = 1);
    Ref<MenuBarAdd> AddBurgerCounter(int ordinal, TypePosChar tap, Vec2 centre);
    // Stations that the level controller counts on, but that are neither seen nor tapped.
    void AddUnseen(std::span<const int> numbers);

    // Returns the pan's no-burn cover.
    engine::Image& MakePan(int number, ClockType type, const PanLayout& layout = {});
    // A hidden no-burn cover, waiting high above the station.
    engine::Image& AddCover(int number);
    ClockManage& MakeMachine(int number, ClockType type, Vec2 dialAt);
    ClockManage& MakeSoupPot(int number, ClockType type, Vec2 dialAt);  // a machine that simmers
    void AddCups(ClockManage& machine, int onStation, const CupLayout& layout);
    void Lock(KitchenSetup& setup, const std::vector<Locking>& stations);

    // Adds the bar slots, the chef, the customers, the tutorial and the level's interface, and binds the controller.
    void Finish(LevelController& controller, int restaurant);

private:
    const StationAction& ActionOf(int number) const;
    int TapIndexOf(int number) const;
    Station& AddButton(Object& parent, std::string name, int number, Vec2 size);
    void AddBarSlots();

    const KitchenRules& rules_;
    Ref<Object> canvas_, worktop_;
    std::vector<StationView> views_;
    KitchenLandmarks landmarks_;
};

}  // namespace dunelark
