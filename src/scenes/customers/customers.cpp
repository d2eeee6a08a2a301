/*
 * Builds the customers' side of a level and wires its parts together. `BuildCustomers` adds the
 * layers at once, but the customers themselves are handed back as templates, one for each kind,
 * which run `BuildCustomer` on a root object when they are used. That function joins the figure,
 * the voice, the order bubble and the coin bubble to one `CustomerObject`. Praise, likes, paths
 * and coin emitters are built a single time and belong to the level, not to a customer.
 */
#include "scenes/customers/customers.h"

#include <array>

#include "core/audio_manage.h"
#include "core/common.h"
#include "core/game_test_setting.h"
#include "customers/acting.h"
#include "customers/click_coin.h"
#include "customers/coin_emitter.h"
#include "customers/customer_object.h"
#include "customers/manage_like.h"
#include "customers/play_yummy.h"
#include "customers/reward_flights.h"
#include "customers/status_object.h"
#include "effects/bonus_controller.h"
#include "effects/dishes_effect.h"
#include "effects/like_effect.h"
#include "engine/animation/rig.h"
#include "engine/audio/audio.h"
#include "engine/particles/particle_system.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"
#include "scenes/customers/order_bubble.h"
#include "scenes/kit/kit.h"
#include "scenes/layers.h"

namespace dunelark {
namespace {

// `rig` completes a path under "customers/" and `voice` one under "voices/". Guests may share a
// voice, as the tourist, the lifeguard and the painter do.
struct Guest {
    const char* rig;
    const char* voice;
};
// Their place here, from 1, is their kind (guest::kCurls and on).
constexpr Guest kGuests[] = {
    {"curls", "woman"},   {"tourist", "man"},   {"surfer", "boy"},    {"granny", "grandma"}, {"captain", "grandpa"},
    {"lifeguard", "man"}, {"pigtails", "girl"}, {"blogger", "woman"}, {"painter", "man"},    {"diver", "woman"},
};
// The order matters: a saying's index here is its index in `_audioClip`, so "walk" is 0 and
// "order1" is 7.
constexpr std::array kSayings{"walk",   "happy",  "sad",    "angry",  "eating", "thanks",
                              "refuse", "order1", "order2", "order3", "order4"};

// Where a tip's label rises: by restaurant, then by place.
using LabelPlaces = std::array<std::array<Vec2, 6>, 4>;
// Taken when `isSceneIPAD` is set. Places run from left to right in each row, here and in the wide
// table.
constexpr LabelPlaces kTabletLabels{{
    {{{-362.9f, -60}, {-226.9f, -60}, {-127, 175}, {50, 175}, {247, 175}, {439, 175}}},
    {{{-406, -10}, {-260, -10}, {-156, 175}, {46, 175}, {288, 175}, {498, 175}}},
    {{{-418, -38}, {-309, -38}, {-114, 150}, {54, 150}, {235, 150}, {401, 150}}},
    {{{-408, -73}, {-227, -73}, {-140, 136}, {29, 136}, {216, 136}, {380, 136}}},
}};
constexpr LabelPlaces kWideLabels{{
    {{{-422.9f, 150}, {-267.9f, 150}, {-126, 172}, {50, 172}, {297, 172}, {494, 172}}},
    {{{-470, 25}, {-275, 25}, {-145, 160}, {62, 160}, {300, 160}, {500, 160}}},
    {{{-510, 25}, {-346, 25}, {-111, 160}, {68, 160}, {295, 160}, {489, 160}}},
    {{{-534, -20}, {-331, -20}, {-137, 134}, {71, 134}, {321, 134}, {529, 134}}},
}};

constexpr float kBarEdgeY = -4;
// What flies to the goal icon passes over the heads-up bar.
constexpr int kFlightOrder = 50;

// Runs for each label made from the `CoinsNum` template. The label has its own canvas, so it sorts
// with the effects and not with the customer who paid.
void BuildTipLabel(Object& label) {
    label.Add<engine::Canvas>(layers::kEffects);
    label.Add<BonusController>().textCoin = kit::Label(label, {}, {0, 0}, {140, 50}, kit::kAmount);
}

// Restaurants count from 1. For 0 the subtraction gives -1, which wraps to a huge index, so the
// one comparison rejects numbers below the range as well as those above it. Restaurant 4 reads row
// 3; 5 gets an empty list.
std::vector<Vec2> TipLabelPlaces(int restaurant) {
    const LabelPlaces& places = GameTestSetting::isSceneIPAD ? kTabletLabels : kWideLabels;
    const auto row = std::size_t(restaurant - 1);
    if (row >= places.size()) return {};
    return {places[row].begin(), places[row].end()};
}

// It waits at scale 0 until the payment squashes it into view.
Object& BuildCoinBubble(CustomerObject& customer, int restaurant) {
    Object& bubble = kit::Picture(customer.object(), "Order/tratien", {0, 270}).object().Scaled(0);
    bubble.name = "coins";
    auto& coins = bubble.Add<ClickCoin>();
    coins._ObjCus = customer;
    coins.CoinsNum = BuildTipLabel;
    coins.tipLabelPlaces = TipLabelPlaces(restaurant);
    return bubble;
}

// `kind` must be from 1 to the size of `kGuests`, as it indexes the table without a check.
void BuildCustomer(Object& root, int kind, int restaurant) {
    const Guest& guest = kGuests[kind - 1];
    const float walkwayY = restaurant == kBurgerRestaurant ? Common::cusPosY : Common::cusPosY_BBQ;

    root.tag = "Customer";
    auto& customer = root.Add<CustomerObject>();
    customer.cusNumber = kind;
    customer._ObjCanvas = root.Add<engine::Canvas>(layers::kCustomers, CustomerObject::kWalkingOrder);
    customer._audio = root.Add<engine::AudioSource>(AudioManage::kSoundGroup);
    // Kind 1 speaks as "woman", so its clip 3 is "voices/woman/angry".
    for (const char* saying : kSayings) customer._audioClip.push_back(fmt::format("voices/{}/{}", guest.voice, saying));
    root.Add<Acting>();

    // Where there is no bar service, a customer strolls up to the middle of the bar.
    customer.PosOrigin = {CustomerObject::kEntranceX, walkwayY};
    customer.WalkData = {0, walkwayY};
    // Distance over speed for the walk from the entrance to x 0. The minus sign makes the time
    // positive for an entrance left of the middle, so `PosOrigin` has to be set first. An entrance
    // at -900 with a speed of 300 would give 3.
    customer.moveTime = -customer.PosOrigin.x / float(customer.moveSpeed);

    const std::string rig = std::string("customers/") + guest.rig;
    // The walkway's height is subtracted, so with the root standing on the walkway the figure's
    // origin comes to `kBarEdgeY`, whichever height the restaurant uses.
    customer.armature = customer.ObjSkeleton = kit::Figure(root, rig, "idle", {0, kBarEdgeY - walkwayY});
    customer.StatusObj = BuildOrderBubble(customer, restaurant);
    // Both refer to the bubble's own object, so `StatusObj` must be assigned before this line
    // reads it.
    customer.StatusPopup = customer.RtfStatus = customer.StatusObj->object();
    customer.ObjCoinsTIP = BuildCoinBubble(customer, restaurant);
}

// Starts hidden, with no praise chosen: the word and both figures' clips are left empty for
// `PlayYummy`'s user to fill.
PlayYummy& BuildYummy(Object& parent) {
    Object& root = kit::Group(parent, "yummy", {0, 215}).Hidden();
    auto& yummy = root.Add<PlayYummy>();
    yummy.ObjSkeleton = kit::Figure(root, "bubbles/praise", {}, {0, 0});
    yummy.word = kit::Label(root, {}, {0, 0}, {128, 44});
    yummy.ObjSmile = kit::Figure(root, "bubbles/smile", {}, {74, 30});
    return yummy;
}

// Each path has two points, a bend and then {0, 0}, the origin of the group that carries
// `GoalIconFollower`. The name goes to the object and to the `NamedPath` alike, so a renamed path
// must be renamed wherever it is looked up. "Line1" bends from the left at x -130, while the later
// lines come from straight below.
void BuildPaths(Object& parent) {
    Object& goal = kit::Group(parent, "paths");
    goal.Add<GoalIconFollower>();
    const auto path = [&goal](const std::string& name, Vec2 bend) {
        kit::Group(goal, name).Add<engine::NamedPath>(name, std::vector<Vec2>{bend, {0, 0}});
    };
    path("CoinLine1", {-130, -40});
    path("CoinLine2", {70, -40});
    path("movecoins", {0, -130});
    for (int line = 1; line <= ManageLike::kLines; ++line)
        path("Line" + std::to_string(line), {line == 1 ? -130 : 0, -35});
}

void BuildLikes(Object& parent) {
    auto& manager = kit::Group(parent, "likes").Add<ManageLike>();
    // Fills the slots that `ManageLike` already has and adds none, so their number is decided
    // there.
    for (Ref<LikeEffect>& like : manager.LstObjLikes) {
        Object& line = kit::Group(manager.object(), "line");
        like = kit::Icon(line, "icons/like", {0, 0}, 36).object().Hidden().Add<LikeEffect>();
    }
}

void BuildFlyingCoin(Object& coin) {
    // The right side of an assignment is evaluated first, so the coin has its image before
    // `CollectingAnimation` is added.
    coin.Sized({46, 46}).Add<CollectingAnimation>().img = coin.Add<engine::Image>("icons/coin");
}

void BuildCoinBurst(Object& burst) {
    burst.Add<engine::Canvas>(layers::kEffects);
    auto& coins = burst.Add<engine::ParticleSystem>(engine::ParticleSettings{.sprites = {"icons/coin"},
                                                                             .burst = 9,
                                                                             .speed = {500, 800},
                                                                             .direction = {50, 130},
                                                                             .size = {80, 110},
                                                                             .gravity = {0, -1800}});
    // The burst removes itself. No duration is set above, so the wait is the default of
    // `ParticleSettings`.
    coins.Invoke("Destroy", coins.settings.duration, [&burst] { burst.Destroy(); });
}

// The emitters differ in type but take their item the same way, through `_itemPrefab`.
template <class Emitter>
void BuildEmitter(Object& parent, engine::Template item) {
    kit::Group(parent, "coin-emitter").Add<Emitter>()._itemPrefab = std::move(item);
}

// The first two emitters send out single coins that fly; the other four make a burst of nine that
// destroys itself.
void BuildCoinEmitters(Object& parent) {
    BuildEmitter<CoinsEffect1>(parent, BuildFlyingCoin);
    BuildEmitter<CoinsEffect2>(parent, BuildFlyingCoin);
    BuildEmitter<CoinsEffect3>(parent, BuildCoinBurst);
    BuildEmitter<CoinsEffect4>(parent, BuildCoinBurst);
    BuildEmitter<CoinsEffect5>(parent, BuildCoinBurst);
    BuildEmitter<CoinsEffect6>(parent, BuildCoinBurst);
}

void BuildFlyingDish(Object& dish) {
    dish.Add<engine::Canvas>(layers::kHud, kFlightOrder);
    kit::Icon(dish, "icons/dish", {0, 0}, 64);
    dish.Add<DishesEffect>();
}

}  // namespace

CustomerParts BuildCustomers(Object& canvas, int restaurant) {
    CustomerParts parts;
    parts.parent = kit::Layer(canvas, "customers", layers::kCustomers);
    // `templates[0]` builds kind 1, and so on in the order of `kGuests`. The lambda copies `kind`
    // and `restaurant`, because it runs after this function has returned.
    for (int kind = 1; kind <= int(std::size(kGuests)); ++kind)
        parts.templates.emplace_back([kind, restaurant](Object& root) { BuildCustomer(root, kind, restaurant); });

    Object& praise = kit::Layer(canvas, "praise", layers::kEffects);
    parts.yummies = {BuildYummy(praise), BuildYummy(praise)};

    Object& flights = kit::Layer(canvas, "flights", layers::kHud, kFlightOrder);
    BuildPaths(flights);
    BuildLikes(flights);
    BuildCoinEmitters(flights);
    // Registered by name, not returned, so whoever asks for a dish must use this same string.
    engine::Resources::RegisterTemplate("Prefab/Dishes", BuildFlyingDish);
    return parts;
}

}  // namespace dunelark
