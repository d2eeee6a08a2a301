/*
 * Flattens the object tree into a sorted list when a DrawList is built, and answers painting and
 * hit tests from it. Collect walks down from the world, handing transform, tint, clip and sorting
 * on to the children, and AddItemsOf turns an object's running components into items. After the
 * sort, Paint goes from back to front and HitTest from front to back. Items hold plain pointers
 * into the tree, so its objects must outlive the list.
 */
#include "engine/ui/draw_list.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/input/pointer.h"
#include "engine/scene/stage.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/painter.h"

namespace engine {

namespace {

constexpr Color kDimmed{0.68f, 0.68f, 0.68f, 1};

// Both alphas count: an opaque graphic under an object faded to 0.5 gives 0.5 and hides nothing.
bool HidesAllBehind(const DrawList::Item& item) {
    return item.graphic && item.graphic->hidesAllBehind && item.tint.a * item.graphic->color.a >= 1;
}

}  // namespace

// One raise of 0 yields one item at the canvas's own order. The vector is static because callers
// get a reference.
const std::vector<int>& Graphic::Raises() const {
    static const std::vector<int> kOnlyItsOwn{0};
    return kOnlyItsOwn;
}

Rect DrawList::Item::CanvasBounds() const {
    const Rect bounds = toCanvas.Bounds(graphic ? graphic->LocalBounds() : object->LocalRect());
    return clip ? bounds.Intersection(*clip) : bounds;
}

DrawList::DrawList(Content content) : content_(content), shownLayers_(Camera::ShownLayers()) {
    items_.reserve(512);
    Collect(Stage::World(), Item{.interactive = true}, {});
    // The layer decides first, then order plus raise: order 2 raised by 3 lies above order 4 in
    // the same layer. Equal keys keep the order of the walk, so children cover their parents and
    // later siblings cover earlier ones; an unstable sort would lose that.
    std::ranges::stable_sort(items_, {},
                             [](const Item& item) { return std::pair(item.layer, item.order + item.raise); });
}

void DrawList::Collect(Object& object, Item inherited, const Rect& parentRect) {
    Item item = inherited;
    item.object = &object;
    item.toCanvas = inherited.toCanvas * Transform::From(object.AnchorPointWithin(parentRect) + object.position,
                                                         object.rotation, object.scale);
    // This drops the whole subtree too, so HitTest never has to invert a flat transform.
    if (item.toCanvas.IsFlat()) return;
    item.tint.a *= object.alpha;
    item.interactive &= object.interactive;

    const Rect rect = object.RectWithin(parentRect);
    bool clips = false;
    // All components are looked at before any item is made, so a canvas or a dimmed handler
    // affects the object's graphics wherever it stands among them.
    for (const auto& component : object.components_) {
        if (!component->IsRunning()) continue;
        if (component->role() == Component::Role::Canvas) {
            const auto& canvas = static_cast<const Canvas&>(*component);
            // A nested canvas replaces the inherited layer and order; it does not add to them.
            item.layer = canvas.LayerRank();
            item.order = canvas.sortingOrder;
        } else if (component->role() == Component::Role::Clip) {
            clips = true;
        } else if (component->role() == Component::Role::PointerHandler) {
            const auto& handler = static_cast<const PointerHandler&>(*component);
            if (handler.IsDimmed()) item.tint = item.tint * kDimmed;
            item.scrolls |= handler.TakesDrags();
        }
    }
    // Only the object's own items depend on its render layer; its children are still visited.
    if (shownLayers_ >> object.renderLayer & 1U) AddItemsOf(object, item);

    // Set after the object's own items are added, so a clip cuts the children but not the object
    // itself. Intersecting with the outer clip means that nesting can only narrow it.
    if (clips) item.clip = item.toCanvas.Bounds(rect).Intersection(item.clip.value_or(item.toCanvas.Bounds(rect)));
    for (const auto& child : object.children_) {
        if (child->active_) Collect(*child, item, rect);
    }
}

void DrawList::AddItemsOf(const Object& object, Item item) {
    // Copied while `graphic` is still null, which is what marks an item as a tap area.
    const Item area = item;
    bool takesTaps = false;
    for (const auto& component : object.components_) {
        if (!component->IsRunning()) continue;
        takesTaps |= component->role() == Component::Role::PointerHandler;
        if (component->role() != Component::Role::Graphic || content_ == Content::TapAreas) continue;
        item.graphic = static_cast<Graphic*>(component.get());
        // A fully faded graphic makes no item, yet a handler beside it still gets its tap area.
        if (item.tint.a * item.graphic->color.a <= 0) continue;
        for (int raise : item.graphic->Raises()) {
            item.raise = raise;
            items_.push_back(item);
        }
    }
    if (takesTaps && content_ != Content::Graphics) items_.push_back(area);
}

// The point is taken into each object's own space, so turned objects are tested by their true
// shape. `interactive` is not consulted: the topmost area is returned either way, and the caller
// can read the flag. The result points into this list.
const DrawList::Item* DrawList::HitTest(Vec2 point) const {
    for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
        if (item->graphic || (item->clip && !item->clip->Contains(point))) continue;
        if (item->object->LocalRect().Contains(item->toCanvas.Inverse() * point)) return &*item;
    }
    return nullptr;
}

void DrawList::Paint() const {
    platform::Renderer& renderer = Application::Platform().renderer();
    const Transform toPixels = Screen::CanvasToPixels();
    std::optional<Rect> clip;
    // Finds the frontmost cover. A reverse iterator's base() is one past its element, so with a
    // cover at index 2 of 5, base() - 1 is index 2 and items 2 to 4 are painted.
    const auto cover = std::find_if(items_.rbegin(), items_.rend(), HidesAllBehind);
    const std::span shown(cover == items_.rend() ? items_.begin() : cover.base() - 1, items_.end());
    if (renderer.ReadsAhead()) {
        const Vec2 near = Screen::CanvasSize() * Painter::kNearShare;
        for (const Item& item : shown) {
            if (!item.graphic) continue;
            // What a clip hides is not read; in what scrolls, what lies just beyond the clip's edge is.
            if (item.clip) {
                const Vec2 margin = item.scrolls ? near : Vec2{0};
                const Rect reach{item.clip->min - margin, item.clip->max + margin};
                if (item.toCanvas.Bounds(item.graphic->LocalBounds()).Intersection(reach).IsEmpty()) continue;
            }
            Painter painter(renderer, item.toCanvas, toPixels, item.tint * item.graphic->color);
            painter.SetScrolls(item.scrolls);
            Faults::Guard([&] { item.graphic->ReadAhead(painter, item.raise); });
        }
    }
    for (const Item& item : shown) {
        if (!item.graphic || (item.clip && item.CanvasBounds().IsEmpty())) continue;
        // The renderer is told only when the clip changes, so neighbours that share one cost a
        // single call. `clip` starts out as none, which is why the last clip is lifted after the
        // loop.
        if (item.clip != clip) {
            clip = item.clip;
            renderer.SetClip(clip ? std::optional(toPixels.Bounds(*clip)) : std::nullopt);
        }
        Painter painter(renderer, item.toCanvas, toPixels, item.tint * item.graphic->color);
        Faults::Guard([&] { item.graphic->Paint(painter, item.raise); });
    }
    if (clip) renderer.SetClip(std::nullopt);
}

}  // namespace engine
