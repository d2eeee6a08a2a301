// The driver's eyes: what is on the screen, and where a tap reaches it.

#include <algorithm>
#include <map>

#include "driver/driver.h"
#include "engine/input/pointer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace driver {
namespace {

using engine::DrawList;
using engine::Object;
using Item = DrawList::Item;

// Where a finger aims within a rectangle, from the middle outwards.
constexpr float kAims[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
// Compared with tint alpha times colour alpha, so two faint values can hide a graphic together:
// 0.05 * 0.05 is 0.0025, which is not there.
constexpr float kFaintest = 0.004f;

// The part of it that is on the screen, on the canvas.
Rect VisibleBounds(const Item& item) {
    // The canvas has its origin in the middle, so a canvas of 1280 by 720 runs from -640 to 640
    // and from -360 to 360.
    const Vec2 half = engine::Screen::CanvasSize() / 2.f;
    return item.CanvasBounds().Intersection({-half, half});
}

// An item without a graphic is a bare tap area and needs only to be on the screen. A graphic must
// also be opaque enough and have something to show: a text some characters, an image a sprite or a
// hole. Being covered plays no part here.
bool IsThere(const Item& item) {
    if (VisibleBounds(item).IsEmpty()) return false;
    if (!item.graphic) return true;
    if (item.tint.a * item.graphic->color.a < kFaintest) return false;
    if (const auto* text = dynamic_cast<const engine::Text*>(item.graphic)) return !text->GetText().empty();
    if (const auto* image = dynamic_cast<const engine::Image*>(item.graphic)) return image->sprite || image->hole;
    return true;
}

// One running handler that takes taps is enough. Whether a finger can get to the area is a
// separate question, which Aim answers.
bool TakesTaps(const Item& area) {
    return area.interactive &&
           std::ranges::any_of(area.object->GetEach<engine::PointerHandler>(),
                               [](const auto& handler) { return handler->IsRunning() && handler->TakesTaps(); });
}

// A tap that gets through, and the area that takes it, if one does.
struct Reach {
    // The area is null where the tap meets none. Otherwise it points into the list of the View
    // that made it, and must not be used after that View is gone.
    Vec2 point;  // on the canvas
    const Item* area;
};

// The screen at one moment.
class View {
public:
    const std::vector<Item>& Items() const { return list_.Items(); }

    // What is on the screen at or in any object of this name, from back to front.
    std::vector<const Item*> ItemsIn(std::string_view name) const {
        // Several objects may share the name, or lie within one another. Going through the items,
        // not the objects, lists each item once and keeps the drawing order.
        std::vector<const Item*> found;
        const std::vector<Object*> named = Named(name);
        for (const Item& item : Items()) {
            const auto holdsIt = [&](const Object* object) { return item.object->IsWithin(*object); };
            if (std::ranges::any_of(named, holdsIt) && IsThere(item)) found.push_back(&item);
        }
        return found;
    }

    // Its own tap area; failing that, one in it; failing that, wherever it is seen.
    std::optional<Reach> Aim(std::string_view name) const {
        const std::vector<const Item*> items = ItemsIn(name);
        // Rank 0 is a tap area of the named object, 1 a tap area further inside it, 2 a graphic.
        // Only the best rank found is tried: if the object's own area is covered, a free button
        // inside it does not stand in for it.
        const auto rank = [&](const Item* item) { return item->graphic ? 2 : item->object->PathEndsIn(name) ? 0 : 1; };
        int best = 2;
        for (const Item* item : items) best = std::min(best, rank(item));
        // Backwards through the list, so that the frontmost candidate is tried first.
        for (auto item = items.rbegin(); item != items.rend(); ++item) {
            if (rank(*item) != best) continue;
            if (const std::optional<Reach> reach = Aim(**item)) return reach;
        }
        return std::nullopt;
    }

    // Tries 25 points, the middle first. On a visible part 100 wide, x goes through 50, 30, 70, 10
    // and 90, so an item that is free only in a narrow strip between or beyond these points counts
    // as covered.
    std::optional<Reach> Aim(const Item& item) const {
        const Rect bounds = VisibleBounds(item);
        for (const float y : kAims) {
            for (const float x : kAims) {
                const Vec2 point = bounds.min + bounds.Size() * Vec2{x, y};
                const Item* hit = list_.HitTest(point);
                // A tap area must itself be hit. A graphic is reached when nothing is hit, when
                // the hit lies behind it, or when the hit belongs to its own object. The pointer
                // comparison stands for the drawing order, so the item must be an element of list_
                // and not a copy.
                const bool reached = item.graphic ? !hit || hit < &item || hit->object == item.object : hit == &item;
                if (reached) return Reach{point, hit};
            }
        }
        return std::nullopt;
    }

    template <class T>
    const T* FirstIn(std::string_view name) const {
        for (const Item* item : ItemsIn(name)) {
            if (const auto* match = dynamic_cast<const T*>(item->graphic)) return match;
        }
        return nullptr;
    }

    // Inactive objects are left out, which is why RequireTapPoint calls them absent.
    static std::vector<Object*> Named(std::string_view name) {
        std::vector<Object*> named;
        engine::Scenes::World().ForEach([&](Object& object) {
            if (object.IsActive() && object.PathEndsIn(name)) named.push_back(&object);
        });
        return named;
    }

private:
    DrawList list_;
};

void Describe(const engine::Graphic& graphic, UiItem& entry) {
    if (const auto* text = dynamic_cast<const engine::Text*>(&graphic)) {
        entry.text = text->GetText();
        entry.overflow = text->Overflows();
    } else if (const auto* image = dynamic_cast<const engine::Image*>(&graphic); image && image->sprite) {
        entry.sprite = image->sprite.Path();
    }
}

}  // namespace

std::vector<UiItem> Driver::Ui() const {
    const View view;
    std::vector<UiItem> entries;
    std::map<const Object*, std::size_t> places;
    for (const Item& item : view.Items()) {
        if (!IsThere(item)) continue;
        // One entry for each object, however many items it draws. The map holds indices because a
        // growing vector would invalidate pointers to its entries.
        const auto [place, isNew] = places.try_emplace(item.object, entries.size());
        if (isNew) entries.push_back({.path = item.object->Path()});
        UiItem& entry = entries[place->second];
        // The first item sets the rectangle and a tap area replaces it, but a later graphic does
        // not. A button thus reports the box that takes its taps, whichever comes first.
        if (isNew || !item.graphic) entry.rect = engine::Screen::CanvasToPixels().Bounds(item.CanvasBounds());
        if (item.graphic) {
            Describe(*item.graphic, entry);
        } else {
            entry.tappable = TakesTaps(item) && view.Aim(item);
        }
    }
    return entries;
}

bool Driver::Shows(std::string_view name) const {
    return !View().ItemsIn(name).empty();
}

std::optional<Vec2> Driver::TapPoint(std::string_view name) const {
    const std::optional<Reach> reach = View().Aim(name);
    return reach ? std::optional(engine::Screen::CanvasToPixels() * reach->point) : std::nullopt;
}

bool Driver::CanTap(std::string_view name) const {
    // The view has a name because reach->area points into its list and is read after Aim returns.
    // TapPoint can use a temporary, as it keeps only the point.
    const View view;
    const std::optional<Reach> reach = view.Aim(name);
    return reach && reach->area && TakesTaps(*reach->area);
}

std::string Driver::TextOf(std::string_view name) const {
    if (const auto* text = View().FirstIn<engine::Text>(name)) return text->GetText();
    throw Refusal(std::string(name) + " shows no text");
}

std::string Driver::SpriteOf(std::string_view name) const {
    if (const auto* image = View().FirstIn<engine::Image>(name)) return image->sprite.Path();
    throw Refusal(std::string(name) + " shows no picture");
}

bool Driver::ShowsText(std::string_view text) const {
    // A label behind something else still counts, and so does a match in the middle of a word.
    // Case matters.
    return std::ranges::any_of(View().Items(), [&](const Item& item) {
        const auto* label = dynamic_cast<const engine::Text*>(item.graphic);
        return label && IsThere(item) && label->GetText().find(text) != std::string::npos;
    });
}

Vec2 Driver::RequireTapPoint(std::string_view name) const {
    if (const std::optional<Vec2> point = TapPoint(name)) return *point;
    // Asked only once no tap point was found. "Off the screen" is what remains, so it also covers
    // an object that is active but too faint or has nothing to show.
    const char* reason = View::Named(name).empty() ? " is absent" : Shows(name) ? " is covered" : " is off the screen";
    throw Refusal(std::string(name) + reason);
}

void Driver::RequireOnScreen(Vec2 point) const {
    if (!Rect{{0, 0}, engine::Screen::Size()}.Contains(point)) throw Refusal("that point is off the screen");
}

}  // namespace driver
