// Where the map comes to rest on a level, and where a trip to a restaurant ends: in the middle of the screen, or as
// near to it as the buttons of the HUD allow, so that none of them hides a level, a restaurant or its sign.

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "core/game_test_constan.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"
#include "map/drag_select_level.h"
#include "map/manage_level.h"
#include "map/ui_naviagte_button_handle.h"
#include "scenes/map/map_screens.h"

namespace dunelark {

namespace {

using engine::Rect;

// How far aside from the middle the map may rest, in steps, and how far the level must stay from the screen's sides.
constexpr float kStep = 8, kEdgeRoom = 160;
// How far a restaurant stays from the HUD at the end of a trip, so that a button's bobbing cannot touch it.
constexpr float kLandingRoom = 6;

float Area(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.Size().x * rect.Size().y;
}

Rect Shifted(Rect rect, Vec2 by) {
    return {rect.min + by, rect.max + by};
}

Rect ScreenRect() {
    const Vec2 half = engine::Screen::CanvasSize() / 2.f;
    return {-half, half};
}

// Where a thing is drawn on the canvas: a picture without a size of its own is as large as its sprite.
Rect DrawnRect(const Object& thing) {
    const Ref<engine::Graphic> graphic = thing.Get<engine::Graphic>();
    return thing.ToCanvas().Bounds(graphic ? graphic->LocalBounds() : thing.LocalRect());
}

// Everything that the HUD draws.
std::vector<Rect> Drawn(Object& hud) {
    std::vector<Rect> drawn;
    hud.ForEach([&](Object& each) {
        if (&each != &hud && each.IsActive() && each.Get<engine::Graphic>()) drawn.push_back(DrawnRect(each));
    });
    return drawn;
}

// The world view fills the canvas, so at rest its own space is the canvas's.
Rect AtRest(const engine::ScrollView& scroll, const Object& thing) {
    return scroll.object().ToCanvas().Inverse().Bounds(DrawnRect(thing));
}

// The share of a thing on the screen that the HUD hides; overlapping pieces of the HUD count twice.
float Cover(const std::vector<Rect>& hud, const Rect& thing) {
    if (Area(thing.Intersection(ScreenRect())) == 0) return 0;
    float hidden = 0;
    for (const Rect& piece : hud) hidden += Area(piece.Intersection(thing));
    return hidden / Area(thing);
}

// Once the map is centred on `point`, moves it aside, nearest first, up to `reach` either way, to the first place where
// `worstAt` (of how far the map has moved from the middle) finds nothing hidden. Where something must be hidden
// anyway the least of it is, and where every place is ruled out, the map stays in the middle.
void SettleNear(engine::ScrollView& scroll, Vec2 point, float reach, const std::function<float(Vec2)>& worstAt) {
    const Vec2 middle = scroll.content->LocalPosition();
    float best = worstAt(Vec2{0}), bestAside = 0;
    for (float aside = kStep; best > 0 && aside <= reach; aside += kStep) {
        for (const float each : {aside, -aside}) {
            scroll.CentreOn(point + Vec2{each / scroll.content->scale.x, 0});
            const float cover = worstAt(scroll.content->LocalPosition() - middle);
            if (cover < best) std::tie(best, bestAside) = std::pair(cover, each);
            if (best == 0) break;
        }
    }
    scroll.CentreOn(point + Vec2{(std::isfinite(best) ? bestAside : 0) / scroll.content->scale.x, 0});
}

// The map's things as the screen will show them once the zoom is over.
class Settling {
public:
    Settling(const ManageLevel& map, Object& hud, const Object& level, const Object& current, const MapSights& sights)
        : hud_(Drawn(hud)), screen_(ScreenRect()) {
        const engine::ScrollView& scroll = *map.scrollMap;
        // Beyond the highest level that the map rests on, those up to the current one can be played too, and stay in
        // view as much as the middle would show of them.
        const int rested = level.Get<DragSelectLevel>()->idLevel, reached = current.Get<DragSelectLevel>()->idLevel;
        for (const Ref<DragSelectLevel>& button : map.Drag_Level) {
            const Rect place = AtRest(scroll, button->object());
            levels_.push_back(place);
            const float shown = Area(place.Intersection(screen_));
            if (button->idLevel > rested && button->idLevel <= reached && shown > 0) {
                beyond_.push_back({place, shown});
                strict_.push_back(place);
            }
        }
        for (const Ref<Object>& house : sights.houses) levels_.push_back(AtRest(scroll, *house));
        for (const Ref<Object>& sign : sights.signs) strict_.push_back(AtRest(scroll, *sign));
        strict_.push_back(AtRest(scroll, level));
    }

    // The worst cover of a level or a house with the map moved by `by` from where it was, or infinity when the level or
    // a sign would be covered, or the level too near a side.
    float WorstCoverAt(Vec2 by) const {
        const Rect level = Shifted(strict_.back(), by);
        const bool beyondLeaves = std::ranges::any_of(beyond_, [&](const Sight& each) {
            return Area(Shifted(each.place, by).Intersection(screen_)) < each.shown - 1;
        });
        if (beyondLeaves || level.min.x < screen_.min.x + kEdgeRoom - level.Size().x / 2 ||
            level.max.x > screen_.max.x - kEdgeRoom + level.Size().x / 2)
            return std::numeric_limits<float>::infinity();
        for (const Rect& each : strict_) {
            if (Cover(hud_, Shifted(each, by)) > 0) return std::numeric_limits<float>::infinity();
        }
        float worst = 0;
        for (const Rect& each : levels_) worst = std::max(worst, Cover(hud_, Shifted(each, by)));
        return worst;
    }

private:
    std::vector<Rect> hud_, levels_, strict_;  // the last of strict_ is the level to rest on
    struct Sight {
        Rect place;
        float shown;  // how much of it is on the screen
    };
    std::vector<Sight> beyond_;
    Rect screen_;
};

// What a trip to a restaurant must show: its house, its name board and its first level.
class Landing {
public:
    Landing(const engine::ScrollView& scroll, Object& hud, const std::vector<const Object*>& sights)
        : hud_(Drawn(hud)), screen_(ScreenRect()) {
        const Vec2 room{kLandingRoom};
        for (const Object* each : sights) {
            const Rect place = AtRest(scroll, *each);
            sights_.push_back({place.min - room, place.max + room});
        }
    }

    // The content point to centre on first: the middle of all of them.
    static Vec2 Middle(const engine::ScrollView& scroll, const std::vector<const Object*>& sights) {
        Rect all = DrawnRect(*sights.front());
        for (const Object* each : sights) {
            const Rect place = DrawnRect(*each);
            all = {{std::min(all.min.x, place.min.x), std::min(all.min.y, place.min.y)},
                   {std::max(all.max.x, place.max.x), std::max(all.max.y, place.max.y)}};
        }
        return scroll.content->ToCanvas().Inverse() * all.Centre();
    }

    // With the map moved by `by`: for the worst placed of them, the share that lies off the screen and the share that
    // the HUD hides. 0 when all of them can be seen whole.
    float WorstAt(Vec2 by) const {
        float worst = 0;
        for (const Rect& each : sights_) {
            const Rect place = Shifted(each, by);
            const float off = 1 - Area(place.Intersection(screen_)) / Area(place);
            worst = std::max(worst, off + Cover(hud_, place));
        }
        return worst;
    }

private:
    std::vector<Rect> hud_, sights_;
    Rect screen_;
};

}  // namespace

void RestClearOfHud(MapScene& map, MapSights sights) {
    map.levels.restOn = [&levels = map.levels, hud = Ref<Object>(map.hud), sights = std::move(sights)](
                            const Object& level, const Object& current) {
        engine::ScrollView& scroll = *levels.scrollMap;
        const Vec2 point = scroll.content->ToCanvas().Inverse() * level.CanvasPosition();
        scroll.CentreOn(point);
        const Settling settling(levels, *hud, level, current, sights);
        SettleNear(scroll, point, engine::Screen::CanvasSize().x / 2 - kEdgeRoom,
                   [&](Vec2 by) { return settling.WorstCoverAt(by); });
    };
}

void LandClearOfHud(MapScene& map, UINaviagteButtonHandle& navigation) {
    navigation.landing = [&levels = map.levels, hud = Ref<Object>(map.hud), houses = map.houses,
                          boards = map.boards](int restaurant) {
        constexpr int kFirstLevels[] = {1, GameTestConstan::level_Rest1 + 1, GameTestConstan::level_Rest2 + 1,
                                        GameTestConstan::level_Rest3 + 1};
        const auto index = static_cast<std::size_t>(restaurant - 1);
        const std::vector<const Object*> sights = {&*houses.at(index), &*boards.at(index),
                                                   &levels.ButtonOf(kFirstLevels[index]).object()};
        // Found by moving the map, which is then put back for the trip to start from where it was.
        engine::ScrollView& scroll = *levels.scrollMap;
        const Vec2 before = scroll.content->LocalPosition();
        const Vec2 point = Landing::Middle(scroll, sights);
        scroll.CentreOn(point);
        const Landing landing(scroll, *hud, sights);
        SettleNear(scroll, point, engine::Screen::CanvasSize().x / 2, [&](Vec2 by) { return landing.WorstAt(by); });
        const float place = scroll.NormalizedPosition().x;
        scroll.content->SetLocalPosition(before);
        return place;
    };
}

}  // namespace dunelark
