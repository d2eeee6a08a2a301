/*
 * Paints the living beach behind the title: sky, clouds and gulls, boats, a palm, a crab and a
 * lark. Each moving piece gets a Motion that works out its pose from the elapsed seconds alone, so
 * the pieces share no state and no error builds up from frame to frame. They all hang from one
 * group, which is scaled to cover the canvas, and their positions are in that group's own units.
 * The pieces are added from the back to the front.
 */
#include "scenes/start/title_scenery.h"

#include "engine/animation/rig.h"
#include "scenes/kit/kit.h"
#include "scenes/start/motion.h"

namespace dunelark {
namespace {

constexpr float kHalfWidth = 1260;  // what passes this is out of sight on the widest screen

// Speed is in units per second and its sign is the direction, so -30 flies to the left. Bob is how
// far the piece swings up and down, and 0 keeps a cloud level.
struct Drifter {
    const char* sprite;
    Vec2 from;
    float scale, speed, bob;
};

// Far ones first: they are smaller and slower.
constexpr Drifter kInTheSky[] = {
    {"title/cloud", {-420, 20}, 0.45f, 5, 0},     {"title/cloud", {230, 30}, 0.45f, 5, 0},
    {"title/cloud", {-900, 70}, 0.6f, 7, 0},      {"title/cloud", {640, 120}, 0.6f, 7, 0},
    {"title/cloud", {-150, 420}, 0.7f, 10, 0},    {"title/cloud", {760, 410}, 0.7f, 10, 0},
    {"title/cloud", {-560, 280}, 0.85f, 14, 0},   {"title/cloud", {470, 290}, 0.9f, 14, 0},
    {"title/cloud", {-1100, 230}, 1, 16, 0},      {"title/cloud", {1000, 200}, 1, 16, 0},
    {"map/props/gull", {-520, 190}, 1.2f, 38, 8}, {"map/props/gull", {-470, 215}, 0.9f, 38, 6},
    {"map/props/gull", {560, 210}, 1.1f, -30, 8}, {"map/props/gull", {1100, 260}, 1, -30, 6},
};

void Drift(Object& parent, const Drifter& drifter) {
    Object& picture = kit::Picture(parent, drifter.sprite).object().Scaled(drifter.scale);
    picture.Add<Motion>([drifter](Object& self, float seconds) {
        // The remainder folds x into the range from -1260 to 1260, so what leaves on one side
        // returns on the other. A cloud from 1000 at speed 16 would be at 1320 after 20 s and is
        // put at -1200. In the line below, the starting x shifts the swing in time, so that the
        // gulls don't bob in step.
        self.position = {std::remainder(drifter.from.x + drifter.speed * seconds, 2 * kHalfWidth),
                         drifter.from.y + drifter.bob * Motion::Wave(seconds + drifter.from.x, 2.3f)};
    });
}

void Boat(Object& parent, Vec2 at, float scale) {
    kit::Picture(parent, "map/props/sailboat").object().Scaled(scale).Add<Motion>([at](Object& self, float seconds) {
        // The boat sails 40 to either side of its place, once in 40 s. Its x shifts the bobbing
        // and the rolling in time, so the two boats don't rock together.
        self.position = at + Vec2{40 * Motion::Wave(seconds, 40), 2 * Motion::Wave(seconds + at.x, 3)};
        self.rotation = 4 * Motion::Wave(seconds + at.x, 3.7f);
    });
}

void Palm(Object& parent, Vec2 foot) {
    Object& trunk = kit::Group(parent, "palm", foot);
    // The picture is raised by 200 within the group, and it is the group that turns. The palm
    // therefore sways about its foot and not about its middle.
    kit::Picture(trunk, "title/palm", {0, 200});
    trunk.Add<Motion>([](Object& self, float seconds) { self.rotation = 1.2f * Motion::Wave(seconds, 5); });
}

void Crab(Object& parent, Vec2 at) {
    kit::Picture(parent, "map/props/crab").object().Scaled(1.2f).Add<Motion>([at](Object& self, float seconds) {
        // A shift of a quarter period, 1.5 s of 6, turns the sine of the position into its rate of
        // change. The crab's wobble is thus strongest in the middle of its walk and dies away at
        // 1.5 s, where it is 46 to the right and turns round.
        const float pace = Motion::Wave(seconds + 1.5f, 6);
        self.position = at + Vec2{46 * Motion::Wave(seconds, 6), 0};
        self.rotation = 6 * pace * Motion::Wave(seconds, 0.3f);
    });
}

// It loops about the sky and the logo, facing the way it flies.
void Lark(Object& parent) {
    constexpr float kLap = 16;
    kit::Figure(parent, "lark", "fly", {0, 0}).object().Add<Motion>([](Object& self, float seconds) {
        // The flight begins 2 s into the lap, which puts the lark at about x = 537 and not in the
        // centre. It rises and dips three times in each lap.
        const float flown = seconds + 2;
        self.position = {760 * Motion::Wave(flown, kLap), 190 + 70 * Motion::Wave(flown, kLap / 3)};
        // The same quarter shift tells which way x is changing: above zero the lark is moving
        // right and is mirrored.
        self.scale.x = Motion::Wave(flown + kLap / 4, kLap) > 0 ? -1 : 1;
    });
}

}  // namespace

void BuildTitleScenery(Object& canvas) {
    Object& scenery = kit::Group(canvas, "scenery");
    scenery.Add<Motion>([](Object& self, float) { self.Scaled(CoveringScale()); });

    kit::Picture(scenery, "title/sky", {0, 215});
    for (const Drifter& each : kInTheSky) Drift(scenery, each);
    kit::Picture(scenery, "title/beach");
    Boat(scenery, {120, -40}, 0.5f);
    Boat(scenery, {-190, -62}, 0.9f);
    Palm(scenery, {-640, -330});
    Crab(scenery, {400, -300});
    Lark(scenery);
}

}  // namespace dunelark
