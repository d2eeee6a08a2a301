/*
 * Draws the map's backdrop from back to front: ground and rivers, patches, boardwalk, footsteps,
 * props and last the gulls. All but the gulls stand in a MapLayer, which gives the parent for a
 * picture through StretchAt, by its place. Props listed in kSways and the gulls move by a Motion
 * that works out the pose from the seconds it is given, so no state builds up between frames.
 */
#include <algorithm>
#include <cmath>

#include "core/game_test_data.h"
#include "scenes/kit/kit.h"
#include "scenes/map/map_layer.h"
#include "scenes/map/map_layout.h"
#include "scenes/map/map_screens.h"
#include "scenes/start/motion.h"

namespace dunelark {

namespace {

// How a kind of prop moves about its place.
struct Sway {
    std::string_view prop;
    float period;
    Vec2 drift{0};
    float tilt = 0;  // degrees, about its foot
    float flap = 0;  // the share of its height that it loses, several times a period
    bool fades = false;
};

// AddProps looks a prop up here by its name, and one that is not listed stands still. Animate
// keeps a reference to its entry, so the table has to outlive the scene.
constexpr Sway kSways[] = {
    {.prop = "wave", .period = 5, .drift = {14, 2}, .fades = true},
    {.prop = "gull", .period = 11, .drift = {70, 12}, .tilt = 7, .flap = 0.6f},
    {.prop = "sailboat", .period = 6, .drift = {12, 3}, .tilt = 3.5f},
    {.prop = "trawler", .period = 7, .drift = {9, 3}, .tilt = 2},
    {.prop = "buoy", .period = 2.8f, .drift = {0, 2}, .tilt = 7},
    {.prop = "whale", .period = 8, .drift = {20, 4}, .tilt = 2.5f},
    {.prop = "palm", .period = 4.6f, .tilt = 2},
    {.prop = "pine", .period = 5.2f, .tilt = 1},
    {.prop = "dune-grass", .period = 3.1f, .tilt = 5},
    {.prop = "crab", .period = 3.6f, .drift = {13, 0}, .tilt = 3},
    {.prop = "turtle", .period = 12, .drift = {12, 0}},
    {.prop = "campfire", .period = 3, .flap = 0.05f},
};

void Animate(engine::Image& picture, const Sway& sway) {
    constexpr float kFlapsPerPeriod = 12;
    Object& prop = picture.object();
    picture.SetNativeSize();
    prop.pivot = engine::Anchor::Bottom;
    // Half the drawn height below the middle is the foot; with the pivot moved there, tilting and
    // flapping leave it in place. Size and scale must be final before this: a prop 100 high at
    // scale 0.8 has its foot 40 below its middle.
    const Vec2 foot = prop.position - Vec2{0, prop.size.y * prop.scale.y / 2};
    // Its place sets its phase, so that no two move in step.
    prop.Add<Motion>([&sway, foot, size = prop.scale.y](Object& each, float seconds) {
        const auto wave = [&](float share) { return Motion::Wave(seconds + foot.x * 0.37f, sway.period * share); };
        each.position = foot + sway.drift * Vec2{wave(1), wave(0.5f)};
        each.rotation = sway.tilt * wave(0.7f);
        // Where the wave is 1, a gull is down to 1 - 0.6 * 2 / 2 = 0.4 of its height, and at -1 it
        // has all of it. One flap lasts 11 / 12, about 0.92 seconds.
        each.scale.y = size * (1 - sway.flap * (1 + wave(1 / kFlapsPerPeriod)) / 2);
        if (sway.fades) each.alpha = 0.6f + 0.4f * wave(0.8f);
    });
}

void AddProps(MapLayer& layer, const std::vector<MapLayout::Prop>& props) {
    for (const MapLayout::Prop& prop : props) {
        engine::Image& picture = kit::Picture(layer.StretchAt(prop.at), "map/props/" + prop.name, prop.at);
        picture.object().Scaled(prop.scale);
        const Sway* sway = std::ranges::find(kSways, prop.name, &Sway::prop);
        if (sway != std::end(kSways)) Animate(picture, *sway);
    }
}

void AddGround(Object& page, const MapLayout& layout) {
    constexpr float kTileWidth = 640;  // the picture is 2 wider, so that no seam shows
    MapLayer &ground = AddMapLayer(page, "ground", 400), &rivers = AddMapLayer(page, "rivers", 200);
    for (const MapLayout::Region& region : layout.regions) {
        for (float left = region.left; left < region.right; left += kTileWidth) {
            const Vec2 at{left + kTileWidth / 2, 0};
            kit::Picture(ground.StretchAt(at), region.ground, at);
        }
        if (const Vec2 edge{region.left, 0}; edge.x > 0) kit::Picture(rivers.StretchAt(edge), "map/river", edge);
    }
}

void AddBoardwalk(MapLayer& layer, const std::vector<Vec2>& points) {
    const engine::Sprite plank = "map/plank";
    float furthest = 0;  // keeps the planks in order where the way doubles back
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 step = points[i] - points[i - 1];
        furthest = std::max(furthest, points[i].x);
        // A quarter and three quarters keep the spacing even across the joints: two steps of 100
        // give planks at 25, 75, 125 and 175.
        for (const float share : {0.25f, 0.75f}) {
            kit::Picture(layer.StretchAt({furthest, 0}), plank, points[i - 1] + step * share).object().rotation =
                std::atan2(step.y, step.x) / engine::kRadiansPerDegree;
        }
    }
}

void AddFootsteps(MapLayer& layer, const std::vector<Vec2>& points, Vec2 end) {
    // The steps stop short of the point nearest to the reached level.
    const auto last = std::ranges::min_element(points, {}, [&](Vec2 each) { return engine::Distance(each, end); });
    for (auto point = points.begin(); point != last; ++point) kit::Picture(layer.StretchAt(*point), "map/step", *point);
}

// A few gulls sail along the coast, and come round again behind the screen's edge.
void AddFlock(Object& page) {
    constexpr float kRound = 2600;  // wider than any screen
    constexpr struct {
        Vec2 at;
        float speed, size;
    } kGulls[] = {{{200, 268}, 46, 1.2f}, {{140, 240}, 46, 0.9f}, {{1100, 290}, -34, 1}, {{1900, 226}, 58, 1.3f}};
    for (const auto& gull : kGulls) {
        kit::Picture(page, "map/props/gull").object().Add<Motion>([gull](Object& each, float seconds) {
            const float middle = (each.Parent()->ToCanvas().Inverse() * Vec2{0}).x;
            const float time = seconds + gull.at.x;
            // The remainder lies between -1300 and 1300, so a gull stays within half a round of
            // the middle. After 60 seconds the first is at 200 + 46 * 60 = 2960; with the middle
            // at 1000, the 1960 between them folds to -640 and it shows at 360.
            each.position = {middle + std::remainder(gull.at.x + gull.speed * seconds - middle, kRound),
                             gull.at.y + 12 * Motion::Wave(time, 5)};
            each.scale = gull.size * Vec2{1, 0.7f + 0.4f * Motion::Wave(time, 0.8f)};
        });
    }
}

}  // namespace

MapLayer& AddMapLayer(Object& page, std::string name, float reach) {
    return kit::Group(page, std::move(name)).Add<MapLayer>(reach);
}

void AddMapScenery(Object& page, const MapLayout& layout) {
    // Levels count from 1 and their places from 0, so the index below needs at least 1 here; a
    // level beyond the layout makes at() throw.
    const int reached = std::max(GameTestData::OnTestGetLevel(), 1);
    AddGround(page, layout);
    AddProps(AddMapLayer(page, "patches", 280), layout.patches);
    AddBoardwalk(AddMapLayer(page, "boardwalk", 160), layout.boardwalk);
    AddFootsteps(AddMapLayer(page, "footsteps", 80), layout.boardwalk,
                 layout.levels.at(static_cast<std::size_t>(reached - 1)));
    AddProps(AddMapLayer(page, "props", 220), layout.props);
    AddFlock(page);
}

}  // namespace dunelark
