/*
 * Turns a restaurant's layout into a level scene on one canvas. Stations are registered by number
 * in views_, and their tap components in products or items; later steps look a station up there
 * and hang pans, dials, cups or locks on it. So AddStations or AddCounter comes before a step that
 * names the station, and Finish comes last, when the pans are among the landmarks. The kitchen's
 * rules, not the layout, decide which kind of button a station gets.
 */
#include "scenes/kitchen/kitchen_builder.h"

#include <algorithm>
#include <glm/common.hpp>

#include "effects/clock_effect.h"
#include "effects/scale_chain.h"
#include "engine/ui/canvas.h"
#include "kitchen/character_object.h"
#include "kitchen/clock_manage.h"
#include "kitchen/control_pan.h"
#include "kitchen/item_click.h"
#include "kitchen/kitchen_setup.h"
#include "kitchen/menu_bar_add.h"
#include "kitchen/product_object.h"
#include "kitchen/ui_effect_item.h"
#include "level/level_controller.h"
#include "scenes/customers/customers.h"
#include "scenes/kit/kit.h"
#include "scenes/kitchen/chef.h"
#include "scenes/kitchen/flourishes.h"
#include "scenes/layers.h"
#include "scenes/rewards/rewards.h"
#include "scenes/tutorial/level_tutorial.h"

namespace dunelark {
namespace {

// Sorting orders on the kitchen's layer.
constexpr int kDialOrder = 1, kMarkOrder = 2, kEndCoverOrder = 3;

constexpr Vec2 kSmallestTapArea{72, 72}, kTapMargin{12, 8};
constexpr Vec2 kCounterSize{78, 92};
constexpr Vec2 kPanFoodSize{64, 49};
constexpr float kDialSize = 44, kPanDialRestScale = 0.6f;

// Grows the list to fit, leaving default entries in the gaps: index 5 in an empty list makes six.
// The index must not be negative, and a later growth can invalidate the returned reference.
template <class T>
T& EntryOf(std::vector<T>& list, int index) {
    if (list.size() <= std::size_t(index)) list.resize(index + 1);
    return list[index];
}

template <class Button>
Button& MakeTappable(Object& object, int index, Vec2 markAt) {
    Button& station = object.Add<Button>();
    object.Add<engine::Button>().onClick.Connect(station, [&station, index] { station.StartMoveCharacter(index); });
    station.CoinsMinus = BuildPenaltyLabel;
    station.CheckClick = kit::Picture(object, "kitchen/tap-mark", markAt).object().Hidden();
    station.CheckClick->template Add<engine::Canvas>(layers::kKitchen, kMarkOrder);
    return station;
}

Vec2 TopRightOf(Vec2 size) {
    return size / 2.f - Vec2{12};
}

ClockManage& AddDial(Object& parent, ClockType type, Vec2 at, float restScale) {
    Object& dial = kit::Group(parent, "clock", at).Scaled(restScale).Hidden();
    dial.Add<engine::Canvas>(layers::kKitchen, kDialOrder);
    // Dividing by the rest scale makes the dial 44 across in its parent's units whatever that
    // scale is: at 0.6 a disc is about 73 wide. The scale must not be zero.
    const auto disc = [&]() -> engine::Image& { return kit::Box(dial, {}, {0, 0}, Vec2{kDialSize / restScale}); };
    ClockManage& clock = dial.Add<ClockManage>();
    clock.TypeFoodClock = type;
    clock.ImgClockEmpty = disc();
    clock.ImgClockFull = disc();
    clock.ImgClockFull->fill = engine::Image::Fill::Clockwise;
    clock.ImgClock = disc();
    return clock;
}

void AddDishHolder(Station& counter, Object& parent, Vec2 at, float scale) {
    Object& holder = kit::Group(parent, "parked", at).Scaled(scale);
    counter.Img1 = kit::Picture(holder, {});
    counter.Img1->SetActive(false);
    counter.LstFoodBar = kit::Group(holder, "dishes");
}

engine::Image& AddCloth(Object& parent, Vec2 stationSize) {
    // The cloth follows the station's width within limits: 132 keeps the sprite's size, while 66
    // asks for half and gets 0.7.
    const Vec2 size = engine::Sprite("kitchen/covered").Size() * std::clamp(stationSize.x / 132, 0.7f, 1.25f);
    // Lowers a cloth that is shorter than its station until the bottoms meet: 60 on 100 moves by
    // -20. A taller cloth stays centred.
    const float onSameGround = std::min(0.f, (size.y - stationSize.y) / 2);
    return kit::Box(parent, "kitchen/covered", {0, onSameGround}, size);
}

// It rattles when tapped.
Object& AddPadlock(Object& place, Vec2 stationSize) {
    Object& cloth = AddCloth(place, stationSize).object();
    cloth.name = "lock";
    Object& padlock = kit::Icon(cloth, "kitchen/lock", {0, -4}, 44).object();
    cloth.Add<engine::EventTrigger>().onDown.Connect(padlock, [&padlock](const engine::PointerEvent&) {
        Bounce(padlock, {{1.25f, 0.85f}, {0.9f, 1.15f}, {1, 1}});
    });
    return cloth;
}

}  // namespace

// Only a reference to the rules is kept, so they must outlive the builder. canvas_ has to stay
// declared ahead of worktop_, which is built from it.
KitchenBuilder::KitchenBuilder(Object& sceneRoot, const KitchenRules& rules)
    : rules_(rules), canvas_(kit::RootCanvas(sceneRoot)), worktop_(kit::Layer(*canvas_, "kitchen", layers::kKitchen)) {}

// The first matching action wins, and a machine's second button finds the same action as the
// machine. A number that matches none throws, so a layout cannot place a button that the rules do
// not know.
const StationAction& KitchenBuilder::ActionOf(int number) const {
    for (const StationAction& action : rules_.actions) {
        // The burger restaurant numbers its counters apart from its stations.
        if (action.verb == Verb::UseCounter && std::holds_alternative<TypePosChar>(action.tap)) continue;
        if (action.station == number || action.secondButton == number) return action;
    }
    throw std::invalid_argument(fmt::format("the kitchen's rules have no station {}", number));
}

// In a kitchen with routes a tap names the route to its station's zone.
int KitchenBuilder::TapIndexOf(int number) const {
    const auto zone = std::ranges::find(rules_.zones, ActionOf(number).zone, &Zone::number);
    return zone == rules_.zones.end() ? number : zone->routeIndex;
}

// The type held in the rules' tap picks the component: a TypePosChar makes a ProductObject,
// otherwise it is an ItemClick. A product is tapped by its station number, an item by its zone's
// route index, or by its number when no zone matches.
Station& KitchenBuilder::AddButton(Object& parent, std::string name, int number, Vec2 size) {
    Object& object = parent.AddChild(std::move(name)).Sized(size);
    const TapKind tap = ActionOf(number).tap;
    if (std::holds_alternative<TypePosChar>(tap)) {
        ProductObject& product = MakeTappable<ProductObject>(object, number, TopRightOf(size));
        product.TypePos = std::get<TypePosChar>(tap);
        EntryOf(products, number) = product;
        return product;
    }
    ItemClick& item = MakeTappable<ItemClick>(object, TapIndexOf(number), TopRightOf(size));
    item.TypePos = std::get<TypeMovePos>(tap);
    EntryOf(items, number) = item;
    return item;
}

void KitchenBuilder::AddStations(const std::vector<StationLayout>& layouts) {
    for (const StationLayout& layout : layouts) {
        const Vec2 size = layout.size == Vec2{0} ? engine::Sprite(layout.sprite).Size() : layout.size;
        StationView& view = EntryOf(views_, layout.number);
        view.place = kit::Group(*worktop_, "place", layout.centre).Sized(size);
        // Made before the button, so that it lies behind the station.
        view.upgradeEffect = AddUpgradeEffect(*view.place);
        // The tap area is a little smaller than the picture but at least 72 each way: 196 by 60
        // becomes 184 by 72.
        view.station = AddButton(*view.place, fmt::format("station/{}", layout.number), layout.number,
                                 glm::max(size - kTapMargin, kSmallestTapArea));
        view.picture = kit::Box(kit::Group(view.station->object(), "stand"), layout.sprite, {0, 0}, size);
        view.picture->object().name = "picture";
        view.bounce = view.picture->object().Add<UIEffectItem>();
        if (const Ref<ItemClick> item = view.station->Get<ItemClick>()) item->ItemClickEffect = view.bounce;
    }
}

void KitchenBuilder::AddSecondButton(int number, int machine) {
    // A copy, not a reference, because EntryOf below may reallocate views_. It keeps the machine's
    // place, picture and bounce; the station is replaced.
    StationView view = views_.at(machine);
    const Vec2 whole = view.station->object().size;
    view.station = AddButton(view.picture->object(), fmt::format("station/{}", number), number, whole * Vec2{1, 0.45f});
    Object& button = view.station->object();
    // The pivot counts in the button's own height. For a machine area 100 high the button is 45
    // high with its pivot 50 above its bottom edge, so it spans -50 to -5 from the centre.
    button.pivot = {0.5f, 0.5f / 0.45f};  // at the machine's centre, from where the cups are placed
    view.station->CheckClick = views_.at(machine).station->CheckClick;
    if (const Ref<ItemClick> item = button.Get<ItemClick>()) item->ItemClickEffect = view.bounce;
    EntryOf(views_, number) = view;
}

void KitchenBuilder::AddCounter(int number, int ordinal, Vec2 centre, Vec2 dishAt, float dishScale) {
    AddStations({{number, "kitchen/counter", centre}});
    // Looked up after AddStations, which may have moved the views in memory.
    const StationView& view = views_.at(number);
    view.place->name = fmt::format("counter/{}", ordinal);
    view.station->object().size = kCounterSize;
    AddDishHolder(*view.station, view.picture->object(), dishAt, dishScale);
}

// This counter enters neither views_ nor the tap lists, so the returned reference is the caller's
// handle to it.
Ref<MenuBarAdd> KitchenBuilder::AddBurgerCounter(int ordinal, TypePosChar tap, Vec2 centre) {
    Object& object = kit::Group(*worktop_, fmt::format("counter/{}", ordinal), centre).Sized(kCounterSize);
    MenuBarAdd& counter = MakeTappable<MenuBarAdd>(object, ordinal, TopRightOf(kCounterSize));
    counter.TypePos = tap;
    kit::Picture(object, "kitchen/counter");
    AddDishHolder(counter, object, {-2, -1}, 0.9f);
    return counter;
}

void KitchenBuilder::AddUnseen(std::span<const int> numbers) {
    for (const int number : numbers) EntryOf(items, number) = worktop_->AddChild("unseen").Hidden().Add<ItemClick>();
}

// Builds a dial and a food image for each slot, with the sizzle on the dial and steam and smoke on
// the food, so that they run while those are shown. The pan's clock and product lists stay
// parallel, and each slot's position goes to the landmarks in worktop coordinates.
engine::Image& KitchenBuilder::MakePan(int number, ClockType type, const PanLayout& layout) {
    const StationView& view = views_.at(number);
    Object& button = view.station->object();
    ControlPan& pan = button.Add<ControlPan>();
    Object& hob = kit::Group(view.picture->object(), "hob", layout.foodOrigin);
    for (const Vec2 at : layout.slots) {
        ClockManage& clock = AddDial(button, type, at + layout.dialFromSlot, kPanDialRestScale);
        clock._clockEffect = clock.object().Add<ClockEffect>();
        // Subtracting the origin cancels the hob's offset: with origin {-10, -10}, slot {37, 17}
        // becomes {47, 27} inside the hob and lands at {37, 17} again.
        clock.ImgProduct = kit::Box(hob, {}, at - layout.foodOrigin, kPanFoodSize);
        Object& food = clock.ImgProduct->object().Hidden();
        food.name = "food";
        AddSizzle(clock.object());
        clock.cookSmoke = AddSteam(food, {0, 8});
        clock.burnSmoke = AddBurnSmoke(food).Hidden();
        pan.LstClock.emplace_back(clock);
        pan.LstProduct.emplace_back(food);
        landmarks_.pans.push_back({clock, view.place->position + at});
    }
    view.station->_controPan = pan;
    view.station->_clock = pan.LstClock.front();
    return AddCover(number);
}

engine::Image& KitchenBuilder::AddCover(int number) {
    engine::Image& cover = kit::Picture(views_.at(number).station->object(), {}, {0, 300});
    cover.object().Hidden().name = "cover";
    return cover;
}

// After placing the dial it sends the tap mark to the opposite side: a dial at x 44 makes the
// mark's x negative, one at -52 positive. A dial at x 0 counts as being on the right.
ClockManage& KitchenBuilder::MakeMachine(int number, ClockType type, Vec2 dialAt) {
    Station& station = *views_.at(number).station;
    station._clock = AddDial(station.object(), type, dialAt, 1);
    // The dial has the top corner that the tap mark would take.
    station.CheckClick->position.x = std::copysign(station.CheckClick->position.x, -dialAt.x);
    return *station._clock;
}

ClockManage& KitchenBuilder::MakeSoupPot(int number, ClockType type, Vec2 dialAt) {
    ClockManage& clock = MakeMachine(number, type, dialAt);
    // The emitters hang on the dial's object so that they run with it, and taking off dialAt
    // measures them from the pot's centre. With a dial at {44, 62}, {0, 26} becomes {-44, -36}.
    AddBubbles(clock.object(), Vec2{0, 26} - dialAt, {60, 12});
    AddSteam(clock.object(), Vec2{-8, 46} - dialAt);
    return clock;
}

void KitchenBuilder::AddCups(ClockManage& machine, int onStation, const CupLayout& layout) {
    for (const Vec2 at : layout.places) {
        Object& cup = kit::Box(views_.at(onStation).picture->object(), {}, at, layout.size).object().Hidden();
        cup.name = "cup";
        cup.Add<UIEffectItem>();
        if (layout.steams) AddSteam(cup, {0, 14}).Scaled(0.5f);
        machine.FriedFood.emplace_back(cup);
        machine.LstCoffee.push_back(0);
    }
}

void KitchenBuilder::Lock(KitchenSetup& setup, const std::vector<Locking>& stations) {
    setup.sparkle = BuildSparkle;
    for (const Locking& each : stations) {
        const StationView& view = views_.at(each.number);
        // The button is hidden but its place stays, so a lock drawn on the place remains visible.
        EntryOf(setup.LstFood, each.entry) = view.station->object().Hidden();
        KitchenSetup::Looks& looks = EntryOf(setup.looks, each.entry);
        Ref<Object>& lock = EntryOf(setup.LockArray, each.entry);
        if (each.padlocked) lock = AddPadlock(*view.place, view.place->size);
        if (!each.announced) continue;

        looks.unlocked = view.picture->object().Hidden().At({0, each.landsAt});
        // The stand's offset cancels the picture's: with landsAt 20 they are -20 and 20, so the
        // picture ends its hop where it would have rested without one.
        looks.unlocked->Parent()->position.y = -each.landsAt;
        looks.locked = AddCloth(*view.place, view.place->size).object();
        looks.highlight = AddHighlight(*view.place).Hidden();
        // Each call goes behind everything else, so this order leaves the highlight at the very
        // back, the cloth before it and the station in front.
        looks.locked->MoveToBack();
        looks.highlight->MoveToBack();
    }
}

// They lie behind the customers, so that a bubble or a coin over one takes the tap.
void KitchenBuilder::AddBarSlots() {
    Object& bar = kit::Layer(*canvas_, "bar", layers::kScenery);
    for (std::size_t slot = 0; slot < rules_.bars.size(); ++slot) {
        const int number = rules_.bars[slot];
        // Bar slots get a button and a list entry but no view, so the steps that work through
        // views_ do not serve them.
        Station& station = AddButton(bar, fmt::format("station/{}", number), number, {196, 200});
        station.object().At({kBarSlotsX[slot], 68});
        station.CheckClick->At({72, -34});
        station.ObjException = kit::Group(station.object(), "occupied").Hidden();
    }
}

void KitchenBuilder::Finish(LevelController& controller, int restaurant) {
    AddBarSlots();
    Object& endCover = kit::Blocker(kit::Layer(*canvas_, "closed", layers::kKitchen, kEndCoverOrder)).Hidden();
    controller.ObjCharacter = BuildChef(*canvas_, endCover);

    CustomerParts customers = BuildCustomers(*canvas_, restaurant);
    controller.LstCustomer = customers.parent;
    controller.customerTemplates = std::move(customers.templates);
    controller.LstYummy = std::move(customers.yummies);

    cupcakeButton = AddCupcakeButton(kit::Layer(*canvas_, "treats", layers::kEffects, -1));
    // The bin needs a view by now, and its position must be in the landmarks before the interface
    // receives them.
    landmarks_.bin = views_.at(rules_.bin).place->position;
    AddLevelInterface(*canvas_, controller, landmarks_);
    controller.Tutorial = BuildLevelTutorial(*canvas_, restaurant);
}

}  // namespace dunelark
