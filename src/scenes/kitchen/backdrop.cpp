/*
 * Builds the scenery around the customers: the seaside behind them and the counter top in front of
 * their bodies. AddSeaside stacks room, sky, shore and awning, and the time of day picks what
 * moves among them: gulls, strollers, a buggy and butterflies at noon, fireflies in the evening.
 * The movement is set up once here and then runs by itself, through components such as Drift and
 * through tweens. Positions are in the seaside's own units, with kHalfWidth as the shared edge
 * where things enter and leave.
 */
#include "scenes/kitchen/backdrop.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "core/game_test_setting.h"
#include "effects/scenery.h"
#include "engine/animation/rig.h"
#include "engine/particles/particle_system.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "scenes/customers/customers.h"
#include "scenes/kit/kit.h"
#include "scenes/layers.h"

namespace dunelark {
namespace {

using engine::Ease;
namespace tween = engine::tween;

constexpr float kHalfWidth = 960;  // a little more than the widest screen shows

// Sails across the sky for ever, coming back in at the other side.
class Drift : public engine::Component {
public:
    explicit Drift(float unitsPerSecond) : speed_(unitsPerSecond) {}

private:
    void Update() override {
        float& x = object().position.x;
        // Wraps both ways with one formula: the remainder lies between -960 and 960, so a cloud at
        // 962 comes back at -958 and a gull flying left to -961 comes back at 959. A plain fmod
        // would leave 962 as it is.
        x = std::remainder(x + speed_ * engine::Time::Delta(), 2 * kHalfWidth);
    }

    float speed_;
};

// Speed is in units per second and its sign is the heading: the gull with -18 flies left.
struct Drifter {
    Vec2 at;
    float scale, speed;
};

constexpr Drifter kClouds[] = {{{-800, 190}, 0.7f, 5},    {{-330, 160}, 0.5f, 3}, {{-105, 235}, 0.65f, 6},
                               {{135, 162}, 0.55f, 3.5f}, {{370, 148}, 0.6f, 3},  {{700, 220}, 0.8f, 7}};
constexpr Drifter kGulls[] = {{{-100, 243}, 0.8f, 24}, {{-70, 220}, 0.55f, 23}, {{520, 205}, 0.7f, -18}};
constexpr Drifter kBoat{{-112, 126}, 0.65f, 4};

// The carrier holds the place, the scale and the Drift, and the picture is its child. Callers
// animate the returned picture, so a gull's wingbeat multiplies the carrier's 0.8 instead of
// overwriting it, and the boat can rock without disturbing its course.
engine::Image& AddDrifter(Object& sky, engine::Sprite sprite, const Drifter& drifter, Color tint = {}) {
    Object& carrier = kit::Group(sky, sprite.Name(), drifter.at).Scaled(drifter.scale);
    carrier.Add<Drift>(drifter.speed);
    engine::Image& picture = kit::Picture(carrier, std::move(sprite));
    picture.color = tint;
    return picture;
}

void AddSky(Object& seaside, TimeOfDay time) {
    const bool evening = time == TimeOfDay::Evening;
    for (const Drifter& cloud : kClouds) {
        AddDrifter(seaside, "scenery/cloud", cloud, evening ? Color::Hex(0xF7A9A0, 0.8f) : Color{});
    }
    Object& boat = AddDrifter(seaside, "scenery/boat", kBoat, evening ? Color::Hex(0x9A7FA8) : Color{}).object();
    // Starts at one end of the swing, so that the tween to 4 and back rocks evenly about level.
    boat.rotation = -4;
    tween::Rotate(boat, 4, 1.7f).Eased(Ease::InOutSine).Yoyo();
    if (evening) return;
    for (const Drifter& gull : kGulls) {
        // Squashing the height more than the width passes for a wingbeat. The time follows the
        // scale, so smaller gulls beat faster: 0.48 at a scale of 0.8, 0.33 at 0.55.
        tween::Scale(AddDrifter(seaside, "scenery/gull", gull), {0.9f, 0.35f}, 0.6f * gull.scale)
            .Eased(Ease::InOutSine)
            .Yoyo();
    }
}

void AddButterflies(Object& seaside) {
    // Each path ends at the edge opposite its butterfly's start: id 1 is placed at -960 and Fly1
    // runs to 960, and id 2 goes the other way.
    seaside.AddChild("Fly1").Add<engine::NamedPath>(
        "Fly1",
        std::vector<Vec2>{{-600, 170}, {-340, 80}, {-110, 150}, {120, 70}, {380, 160}, {620, 90}, {kHalfWidth, 200}});
    seaside.AddChild("Fly2").Add<engine::NamedPath>(
        "Fly2",
        std::vector<Vec2>{{600, 80}, {400, 170}, {110, 90}, {-120, 180}, {-350, 70}, {-620, 150}, {-kHalfWidth, 90}});
    for (const int id : {1, 2}) {
        Object& butterfly = kit::Group(seaside, "butterfly", {id == 1 ? -kHalfWidth : kHalfWidth, 100});
        butterfly.Add<ButterflyEffect>().ID = id;
        kit::Figure(butterfly, "butterfly", "fly", {0, 0}, 0.75f);
    }
}

void AddFireflies(Object& seaside) {
    // clang-format off
    kit::Group(seaside, "fireflies", {0, 120}).Add<engine::ParticleSystem>(engine::ParticleSettings{
        .sprites = {"scenery/firefly"}, .burst = 2, .rate = 4, .loop = true, .area = {2 * kHalfWidth, 150},
        .life = {3, 5}, .speed = {6, 18}, .size = {10, 20}});
    // clang-format on
}

void AddBuggy(Object& seaside) {
    Object& buggy = kit::Group(seaside, "buggy", {-kHalfWidth, 42});
    Careffect& drive = buggy.Add<Careffect>();
    drive._Objskeleton = kit::Figure(buggy, "car", "car-1", {0, 0});
    drive.RtfCar = buggy;
    // Read from the buggy's own position, so that where it stands and where it sets off cannot
    // disagree. The end is a little higher and the scale falls from 0.8 to 0.65, which makes it
    // seem to drive away.
    drive.startPonit = buggy.position;
    drive.endPoint = {kHalfWidth, 50};
    drive._scaleBegin = 0.8f;
    drive._scaleEnd = 0.65f;
}

// Small figures who stroll along the sand.
void AddPassersBy(Object& seaside) {
    constexpr float kScale = 0.2f, kHeight = 72;
    Object& beach = kit::Group(seaside, "beach");
    ManageAI& crowd = beach.Add<ManageAI>();
    Object& from = kit::Group(beach, "from", {-kHalfWidth, kHeight});
    Object& to = kit::Group(beach, "to", {kHalfWidth, kHeight});
    for (const char* rig : {"customers/surfer", "customers/diver", "customers/lifeguard", "customers/pigtails"}) {
        Object& walker = kit::Group(beach, "passer-by").Hidden();
        kit::Figure(walker, rig, "walk", {0, 0}, kScale);
        CusAI& stroll = walker.Add<CusAI>();
        stroll.targetBegin = from;
        stroll.targetEnd = to;
        // Walkers join the crowd hidden, with both ends of their walk already set.
        crowd.LstCus.emplace_back(walker);
    }
}

// What a window taller than the kitchen shows above its awning and below its floor.
constexpr struct Surround {
    std::string_view folder;
    engine::Color above, floor;
    std::optional<engine::Color> stripes;  // as wide as the awning's, from the middle on, every other one
} kSurrounds[] = {
    {"burger", engine::Color::Hex(0xFFF7E4), engine::Color::Hex(0xFBE6C2), engine::Color::Hex(0xF8917E)},
    {"bbq", engine::Color::Hex(0x6A3A28), engine::Color::Hex(0xC08A5E)},
};

void AddRoomAround(Object& seaside, std::string_view folder) {
    constexpr float kAwningTop = 470, kFloorEnd = -470, kStripe = 64, kReach = 3000;
    // The folder must match a row of kSurrounds exactly, because the result is used without a test
    // for the end. A new kitchen needs its row before it calls AddSeaside.
    const Surround& surround = *std::ranges::find(kSurrounds, folder, &Surround::folder);
    const auto fill = [&seaside](Vec2 at, Vec2 size, engine::Color color) {
        kit::Box(seaside, engine::Sprite::Solid(), at, size).color = color;
    };
    // Boxes are placed by their centre, hence the half reach: the floor is centred on -1970 and
    // 3000 high, so its top edge meets the kitchen at -470.
    fill({0, kFloorEnd - kReach / 2}, {2 * kReach, kReach}, surround.floor);
    fill({0, kAwningTop + kReach / 2}, {2 * kReach, kReach}, surround.above);
    if (!surround.stripes) return;
    for (float x = -kReach; x < kReach; x += 2 * kStripe)
        fill({x + kStripe / 2, kAwningTop + kReach / 2}, {kStripe, kReach}, *surround.stripes);
}

}  // namespace

Object& AddSeaside(Object& canvas, const std::string& folder, TimeOfDay time) {
    // The controller lowers the backdrop on all but tablets. Ours is tall enough for any screen, and stays put.
    Object& frame = kit::Group(canvas, "backdrop", {0, GameTestSetting::isIpad ? 0 : 120});
    frame.MoveToBack();
    Object& seaside = kit::Group(frame, "seaside");
    // Later children are drawn over earlier ones, so the order is the depth. Clouds and boat go in
    // before the shore, which can hide their lower parts, and the awning goes in last to hang over
    // everything that moves.
    AddRoomAround(seaside, folder);
    kit::Picture(seaside, folder + "/sky", {0, 230});
    AddSky(seaside, time);
    kit::Picture(seaside, folder + "/shore", {0, 230});
    if (time == TimeOfDay::Noon) {
        AddPassersBy(seaside);
        AddBuggy(seaside);
        AddButterflies(seaside);
    } else {
        AddFireflies(seaside);
    }
    kit::Picture(seaside, folder + "/awning", {0, 340});
    return seaside;
}

Object& AddCounterTop(Object& canvas, const std::string& sprite) {
    // Shares the customers' sorting layer, because only an order within it can fall between a
    // customer's body and arms. A layer of its own would lie wholly before or behind them.
    Object& top = kit::Layer(canvas, "counter-top", layers::kCustomers, kBarSortingOrder);
    kit::Picture(top, sprite, {0, -220});
    kit::Picture(top, "scenery/bell", {-114, -8});
    kit::Picture(top, "scenery/plant", {472, 10});
    kit::Figure(top, "lark", "idle", {332, -22});
    return top;
}

}  // namespace dunelark
