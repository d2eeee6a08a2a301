// Where the map comes to rest on a level: in the middle of the screen, or as near to it as the buttons of the HUD
// allow, so that none of them hides a level or a restaurant's sign.

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"
#include "map/drag_select_level.h"
#include "map/manage_level.h"
#include "scenes/map/map_screens.h"

namespace dunelark {

namespace {

using engine::Rect;

// How far aside from the middle the map may rest, in steps, and how far the level must stay from the screen's sides.
constexpr float kStep = 8, kEdgeRoom = 160;

float Area(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.Size().x * rect.Size().y;
}

Rect Shifted(Rect rect, Vec2 by) {
    return {rect.min + by, rect.max + by};
}

// The map's things as the screen will show them once the zoom is over.
class Settling {
public:
    Settling(const ManageLevel& map, Object& hud, const Object& level, const Object& current, const MapSights& sights)
        : scroll_(*map.scrollMap), hud_(Drawn(hud)), screen_(ScreenRect()) {
        // Beyond the highest level that the map rests on, those up to the current one can be played too, and stay in
        // view as much as the middle would show of them.
        const int rested = level.Get<DragSelectLevel>()->idLevel, reached = current.Get<DragSelectLevel>()->idLevel;
        for (const Ref<DragSelectLevel>& button : map.Drag_Level) {
            const Rect place = AtRest(button->object());
            levels_.push_back(place);
            const float shown = Area(place.Intersection(screen_));
            if (button->idLevel > rested && button->idLevel <= reached && shown > 0) {
                beyond_.push_back({place, shown});
                strict_.push_back(place);
            }
        }
        for (const Ref<Object>& house : sights.houses) levels_.push_back(AtRest(*house));
        for (const Ref<Object>& sign : sights.signs) strict_.push_back(AtRest(*sign));
        strict_.push_back(AtRest(level));
        from_ = scroll_.content->LocalPosition();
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
            if (Cover(Shifted(each, by)) > 0) return std::numeric_limits<float>::infinity();
        }
        float worst = 0;
        for (const Rect& each : levels_) worst = std::max(worst, Cover(Shifted(each, by)));
        return worst;
    }

    Vec2 Moved() const { return scroll_.content->LocalPosition() - from_; }

private:
    static Rect ScreenRect() {
        const Vec2 half = engine::Screen::CanvasSize() / 2.f;
        return {-half, half};
    }

    // Everything that the HUD draws, on the canvas.
    static std::vector<Rect> Drawn(Object& hud) {
        std::vector<Rect> drawn;
        hud.ForEach([&](Object& each) {
            if (&each != &hud && each.IsActive() && each.Get<engine::Graphic>()) drawn.push_back(each.CanvasRect());
        });
        return drawn;
    }

    // The world view fills the canvas, so at rest its own space is the canvas's.
    Rect AtRest(const Object& thing) const { return scroll_.object().ToCanvas().Inverse().Bounds(thing.CanvasRect()); }

    // The share of a thing on the screen that the HUD hides; overlapping pieces of the HUD count twice.
    float Cover(const Rect& thing) const {
        if (Area(thing.Intersection(screen_)) == 0) return 0;
        float hidden = 0;
        for (const Rect& piece : hud_) hidden += Area(piece.Intersection(thing));
        return hidden / Area(thing);
    }

    engine::ScrollView& scroll_;
    std::vector<Rect> hud_, levels_, strict_;  // the last of strict_ is the level to rest on
    struct Sight {
        Rect place;
        float shown;  // how much of it is on the screen
    };
    std::vector<Sight> beyond_;
    Rect screen_;
    Vec2 from_{0};
};

}  // namespace

void RestClearOfHud(MapScene& map, MapSights sights) {
    map.levels.restOn = [&levels = map.levels, hud = Ref<Object>(map.hud), sights = std::move(sights)](
                            const Object& level, const Object& current) {
        engine::ScrollView& scroll = *levels.scrollMap;
        const Vec2 point = scroll.content->ToCanvas().Inverse() * level.CanvasPosition();
        scroll.CentreOn(point);
        const Settling settling(levels, *hud, level, current, sights);

        // Nearest first, so that the first place where nothing is hidden is taken.
        const float reach = engine::Screen::CanvasSize().x / 2 - kEdgeRoom;
        float best = settling.WorstCoverAt(Vec2{0}), bestAside = 0;
        for (float aside = kStep; best > 0 && aside <= reach; aside += kStep) {
            for (const float each : {aside, -aside}) {
                scroll.CentreOn(point + Vec2{each / scroll.content->scale.x, 0});
                const float cover = settling.WorstCoverAt(settling.Moved());
                if (cover < best) std::tie(best, bestAside) = std::pair(cover, each);
                if (best == 0) break;
            }
        }
        // Where something must be hidden anyway, the least of it is.
        scroll.CentreOn(point + Vec2{(std::isfinite(best) ? bestAside : 0) / scroll.content->scale.x, 0});
    };
}

}  // namespace dunelark
