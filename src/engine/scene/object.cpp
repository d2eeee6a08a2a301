/*
 * Keeps the scene tree: places, ownership and activity. A place is stored relative to the anchors
 * and worked out by climbing the parents at each question, so moving a parent needs no update
 * below it. Activity is cached in active_ instead, and a change of activeSelf_, held_ or parent
 * takes effect through RefreshActivity, which marks the subtree and then calls its components. A
 * parent owns its children, and parent_ is a plain pointer back.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/component.h"
#include "engine/scene/stage.h"
#include "engine/time/scheduler.h"

namespace engine {

Object::Object(std::string objectName) : name(std::move(objectName)) {}

Object::~Object() {
    ExpireRefs();
}

Object& Object::At(Vec2 anchoredPosition) {
    position = anchoredPosition;
    return *this;
}

Object& Object::Sized(Vec2 newSize) {
    size = newSize;
    return *this;
}

Object& Object::Scaled(float uniformScale) {
    scale = Vec2{uniformScale};
    return *this;
}

Object& Object::Anchored(Vec2 anchor) {
    anchorMin = anchorMax = anchor;
    return *this;
}

Object& Object::Stretched() {
    anchorMin = Anchor::BottomLeft;
    anchorMax = Anchor::TopRight;
    // With no position and no size of its own, the rectangle covers the parent's, whatever the
    // pivot.
    return At({0, 0}).Sized({0, 0});
}

Object& Object::Hidden() {
    SetActive(false);
    return *this;
}

Rect Object::LocalRect() const {
    // With equal anchors the parent's size would be multiplied by zero, so the climb is saved.
    return RectWithin(parent_ && anchorMin != anchorMax ? parent_->LocalRect() : Rect{});
}

// With anchors (0, 0) and (1, 1), a size of (-20, 0) in a parent of 200 by 100 gives 180 by 100. A
// centred pivot then puts it from (-90, -50) to (90, 50).
Rect Object::RectWithin(const Rect& parentRect) const {
    const Vec2 extent = size + parentRect.Size() * (anchorMax - anchorMin);
    return {-extent * pivot, extent * (1.0f - pivot)};
}

// In a parent from (-100, -50) to (100, 50), two anchors at (1, 1) give (100, 50). Where the
// anchors differ, the pivot picks the point between them.
Vec2 Object::AnchorPointWithin(const Rect& parentRect) const {
    return parentRect.min + parentRect.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

Vec2 Object::AnchorPoint() const {
    return parent_ ? AnchorPointWithin(parent_->LocalRect()) : Vec2{0};
}

Vec2 Object::LocalPosition() const {
    return AnchorPoint() + position;
}

void Object::SetLocalPosition(Vec2 local) {
    position = local - AnchorPoint();
}

Transform Object::ToParent() const {
    return Transform::From(LocalPosition(), rotation, scale);
}

Transform Object::ToCanvas() const {
    return parent_ ? parent_->ToCanvas() * ToParent() : ToParent();
}

Vec2 Object::CanvasPosition() const {
    return ToCanvas().origin;
}

void Object::SetCanvasPosition(Vec2 point) {
    SetLocalPosition(parent_ ? parent_->ToCanvas().Inverse() * point : point);
}

Vec2 Object::WorldPosition() const {
    return CanvasPosition() / kCanvasUnitsPerWorldUnit;
}

void Object::SetWorldPosition(Vec2 point) {
    SetCanvasPosition(point * kCanvasUnitsPerWorldUnit);
}

Rect Object::CanvasRect() const {
    return ToCanvas().Bounds(LocalRect());
}

void Object::SetActive(bool active) {
    activeSelf_ = active;
    RefreshActivity();
}

// The whole subtree changes first and hears of it afterwards, so a callback sees a settled tree and may change it
// again.
void Object::RefreshActivity() {
    if (ShouldBeActive() == active_) return;
    std::vector<Ref<Component>> affected;
    MarkActivity(affected);
    // Comes after the marking, which decides what is inactive, and before any OnDisable.
    if (!active_) Scheduler::StopRoutinesOfInactiveObjects();
    // Everything wakes before anything is enabled, so an OnEnable can count on the Awake of the
    // other components in this batch.
    for (const Ref<Component>& component : affected) component->WakeIfDue();
    for (const Ref<Component>& component : affected) component->RefreshLifeCycle();
}

// An object without a parent never counts as active here, which is why Stage::World sets active_
// itself.
bool Object::ShouldBeActive() const {
    return activeSelf_ && !held_ && parent_ && parent_->active_;
}

// Flips the parent before the children, since they read its active_. It stops at a child whose
// state stays the same: one with activeSelf_ false remains inactive when its parent wakes, and so
// does all below it.
void Object::MarkActivity(std::vector<Ref<Component>>& affected) {
    if (ShouldBeActive() == active_) return;
    active_ = !active_;
    for (const auto& component : components_) affected.emplace_back(*component);
    for (const auto& child : children_) child->MarkActivity(affected);
}

void Object::Destroy() {
    Stage::Doom(*this);
}

void Object::KeepAcrossScenes() {
    // A scene switch destroys only the scene's root, so a direct child of the world outlives it.
    // One already there is left alone, as SetParent would move it to the front.
    if (parent_ != &Stage::World()) SetParent(Stage::World());
}

Object& Object::AddChild(std::string childName) {
    Object& child = *children_.emplace_back(std::make_unique<Object>(std::move(childName)));
    child.parent_ = this;
    // Copied without any callback, as a new child has no components yet.
    child.active_ = active_;
    return child;
}

std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.emplace_back(*child);
    return children;
}

void Object::SetParent(Object& newParent, bool stayInPlace) {
    if (newParent.IsWithin(*this)) throw std::logic_error(Path() + " cannot become its own descendant");
    // Read before the move, because it is worked out through the old parent.
    const Vec2 place = CanvasPosition();
    // Detach still needs the old parent_, so the pointer changes only afterwards.
    newParent.children_.push_back(Detach());
    parent_ = &newParent;
    if (stayInPlace) SetCanvasPosition(place);
    RefreshActivity();
}

// Hands ownership to the caller; dropping the result destroys the object and its subtree. It needs
// a parent, and leaves parent_ pointing at the old one.
std::unique_ptr<Object> Object::Detach() {
    auto& siblings = parent_->children_;
    const auto slot = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
    std::unique_ptr<Object> self = std::move(*slot);
    siblings.erase(slot);
    return self;
}

void Object::MoveToFront() {
    parent_->children_.push_back(Detach());
}

void Object::MoveToBack() {
    // Detached in a statement of its own, because erasing from the vector would invalidate a
    // begin() taken earlier.
    std::unique_ptr<Object> self = Detach();
    parent_->children_.insert(parent_->children_.begin(), std::move(self));
}

// Searches depth first: a child's whole subtree comes before its next sibling. Names above this
// object count too, as PathEndsIn climbs past it.
Ref<Object> Object::Find(std::string_view pathEnd) const {
    for (const auto& child : children_) {
        if (child->PathEndsIn(pathEnd)) return *child;
        if (Ref<Object> found = child->Find(pathEnd)) return found;
    }
    return {};
}

std::string Object::Path() const {
    // Nameless ancestors at the top, such as the world and the scene's root, add no slash.
    const std::string above = parent_ ? parent_->Path() : "";
    return above.empty() ? name : above + '/' + name;
}

// Matches whole parts only: "level/3" fits an object named "map/level/3", but "evel/3" does not.
// When the name is shorter than the end sought, it is cut off and the parent must match the rest:
// for "3" under "level", "level/3" leaves "level".
bool Object::PathEndsIn(std::string_view pathEnd) const {
    if (name.ends_with(pathEnd)) return name.size() == pathEnd.size() || name[name.size() - pathEnd.size() - 1] == '/';
    if (!parent_ || !pathEnd.ends_with(name)) return false;
    pathEnd.remove_suffix(name.size());
    return pathEnd.ends_with('/') && parent_->PathEndsIn(pathEnd.substr(0, pathEnd.size() - 1));
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void Object::ForEach(const std::function<void(Object&)>& visit) {
    visit(*this);
    for (const auto& child : children_) child->ForEach(visit);
}

void Object::Attach(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    // Must be set before the refresh, which asks the object whether it is active. While a template
    // is being built the answer is no, and the component wakes later through RefreshActivity.
    added.object_ = this;
    added.RefreshLifeCycle();
}

Object& Instantiate(const Template& build, Object& parent, std::string name) {
    return Stage::Build(build, parent, std::move(name));
}

}  // namespace engine
