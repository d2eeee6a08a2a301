/*
 * Builds the hidden order bubble of one customer and connects it to `StatusObject` and
 * `HeartTimeLest`. The parts are nested: the body pops in, and inside it a scaled content group
 * holds the plates, ticks and patience bar, while the background and the count badge stay at full
 * scale. Both plates are built from the start. A callback on `onOrderDrawn` then fits the frame,
 * the bar and the badge to the number of dishes.
 */
#include "scenes/customers/order_bubble.h"

#include <array>

#include "customers/customer_object.h"
#include "customers/heart_time_lest.h"
#include "customers/status_object.h"
#include "effects/hand_effect.h"
#include "effects/state_popup_animation.h"
#include "engine/animation/rig.h"
#include "engine/ui/canvas.h"
#include "scenes/kit/kit.h"
#include "scenes/kitchen/flourishes.h"
#include "scenes/layers.h"

namespace dunelark {
namespace {

// What is in the bubble is drawn a little small, so that two full bubbles fit side by side.
constexpr float kContentScale = 0.8f;
// Plates are placed within the scaled content, so their x in the bubble is 2 + 0.8 * x: the
// right-hand plate, at 64, stands 53.2 from the middle.
constexpr Vec2 kContentAt{2, -22};
constexpr float kHeight = 108, kSingleWidth = 144, kDoubleWidth = 217;
constexpr float kBarMiddle = HeartTimeLest::kBarBottom + HeartTimeLest::kBarHeight / 2;
// Beside a single plate the patience bar moves in by this much.
constexpr float kSingleBarShift = 46;
constexpr Vec2 kRestingPlace{0, 285};
constexpr float kSinglePlateX = 8;
// The places of two plates. A lone plate uses `kSinglePlateX` instead.
constexpr std::array<float, 2> kPlateX{-45, 64};

// The other kitchens' plates sit a little higher in the bubble, by restaurant.
constexpr std::array<float, 4> kPlateY{0, 5, 5, 10};

// Restaurant 1 gives 0 and restaurant 4 gives 10. Numbers outside the table, 0 included, since it
// wraps to a huge index, fall back to 0.
float PlateY(int restaurant) {
    const auto row = std::size_t(restaurant - 1);
    return row < kPlateY.size() ? kPlateY[row] : 0;
}

// The plate begins empty: its picture has no sprite, and `food` and `marker` are bare groups for
// what is put on it later. The animator sits on the picture, so it does not act on the plate
// itself.
StatusObject::Plate BuildPlate(Object& parent, std::string name) {
    Object& disk = kit::Picture(parent, "kitchen/plate").object();
    disk.name = std::move(name);
    disk.Add<HandEffect>();
    // The food fills its plate, to be known at a glance.
    engine::Image& picture = kit::Picture(kit::Group(disk, "dish").Scaled(1.2f), {});
    return {.disk = disk,
            .picture = picture,
            .food = kit::Group(disk, "food").Scaled(1.08f),
            .marker = kit::Group(disk, "marker"),
            .animator = picture.object().Add<engine::Animator>()};
}

engine::Rig& BuildTick(Object& parent, float x) {
    engine::Rig& tick = kit::Figure(parent, "bubbles/tick", {}, {x, kBarMiddle});
    tick.SetActive(false);
    return tick;
}

HeartTimeLest& BuildPatienceBar(Object& parent, CustomerObject& customer) {
    Object& root = kit::Group(parent, "patience");
    root.tag = HeartTimeLest::kTag;
    auto& bar = root.Add<HeartTimeLest>();
    bar._CusScript = customer;
    bar.Green = "ui/patience-green";
    bar.Yellow = "ui/patience-yellow";
    bar.Red = "ui/patience-red";

    constexpr Vec2 kAt{HeartTimeLest::kBarX, kBarMiddle + 3}, kSize{22, 98};
    bar.RftTimeBar = kit::Box(root, "ui/patience-track", kAt, kSize).object();
    // Same place and size as the track behind it, so when the fill drops, the track shows from the
    // top down.
    bar.TimeBar = kit::Box(root, bar.Green, kAt, kSize);
    bar.TimeBar->object().name = "TimeFull";
    bar.TimeBar->fill = engine::Image::Fill::FromBottom;
    bar._heart = kit::Icon(root, "icons/like", kAt + Vec2{0, 58}, 44);
    bar.creamImg = kit::Picture(root, "order/cream", kAt);
    bar.creamImg->SetActive(false);
    return bar;
}

}  // namespace

StatusObject& BuildOrderBubble(CustomerObject& customer, int restaurant) {
    Object& root = kit::Group(customer.object(), "bubble").Hidden();
    auto& bubble = root.Add<StatusObject>();
    bubble.ObjCustomer = customer;
    bubble.restingPlace = kRestingPlace;
    bubble.singlePlateX = kSinglePlateX;
    bubble.plateX = kPlateX;
    bubble.plateY = PlateY(restaurant);
    bubble.ObjCanvas = root.Add<engine::Canvas>(layers::kCustomers, CustomerObject::kStandingOrder);
    bubble.BubbleEffect = root.Add<StatePopupAnimation>();

    Object& body = kit::Group(root, "body");
    PopInWhenShown(body);
    engine::Image& background = kit::Box(body, "ui/bubble", {0, 0}, {kSingleWidth, kHeight});
    // The button is on the background itself, so the tap area grows with the frame when `fit`
    // widens it.
    background.object().Add<engine::Button>().onClick.Connect(bubble, &StatusObject::SelectStatus);
    kit::Picture(body, "ui/bubble-tail", {0, -kHeight / 2 - 6});

    Object& content = kit::Group(body, "content", kContentAt).Scaled(kContentScale);
    Object& dishes = kit::Group(content, "dishes");
    bubble.BubbleOrder = dishes;
    bubble.plates = {BuildPlate(dishes, "plate/1"), BuildPlate(dishes, "plate/2")};
    // Tick 0 belongs to a lone plate; ticks 1 and 2 belong to the left and right plates of a pair.
    bubble.lstAnim = {BuildTick(dishes, kSinglePlateX), BuildTick(dishes, kPlateX[0]), BuildTick(dishes, kPlateX[1])};

    HeartTimeLest& patience = BuildPatienceBar(content, customer);
    patience.BgBubble = background;
    patience.SprBubble1 = patience.SprBubble2 = background.sprite;
    bubble.TimeLest = patience;

    // Counts the orders that are left, this one included.
    bubble.txtOrderNum = kit::Badge(body, {0, 0}, "2");
    // `Badge` returns its label, so the parent is what must be hidden and moved for the whole
    // badge to follow.
    bubble.OrderNum = bubble.txtOrderNum->object().Parent()->Hidden();

    // One dish gives a width of 144 and puts the badge at {58, 46}; any other count gives 217 and
    // {94.5, 46}. The name is made anew each time, because it carries the slot the customer has at
    // that moment.
    const auto fit = [&bubble](int count) {
        const float width = count == 1 ? kSingleWidth : kDoubleWidth;
        Object& frame = bubble.TimeLest->BgBubble->object();
        frame.size.x = width;
        frame.name = "order/" + std::to_string(bubble.ObjCustomer->barPos);
        bubble.TimeLest->object().position.x = count == 1 ? kSingleBarShift : 0;
        bubble.OrderNum->position = {width / 2 - 14, kHeight / 2 - 8};
    };
    // Must come after `TimeLest`, its `BgBubble` and `OrderNum` are set, for `fit` reads all
    // three.
    fit(1);
    bubble.onOrderDrawn.Connect(bubble, fit);
    return bubble;
}

}  // namespace dunelark
