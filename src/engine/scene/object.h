#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/ref.h"

namespace engine {

class Component;

// Points of a rectangle, for anchors and pivots.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Centre{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

// A node of the scene: a named rectangle that carries components and children.
class Object final : public Referent {
public:
    explicit Object(std::string name);
    ~Object() override;

    std::string name;

    // Where it stands, in canvas units. With the default anchors, `position` counts from the parent's centre.
    Vec2 position{0};  // the anchored position: from the anchor to the pivot
    Vec2 size{0};      // on top of the span between the anchors
    Vec2 anchorMin = Anchor::Centre, anchorMax = Anchor::Centre, pivot = Anchor::Centre;
    Vec2 scale{1};       // a negative x mirrors
    float rotation = 0;  // degrees, counter-clockwise

    float alpha = 1;          // fades the object with all its children
    bool interactive = true;  // when false, it and its children swallow taps without acting on them
    std::string tag;
    int renderLayer = 0;  // see Camera

    // The same, chained, for building scenes.
    Object& At(Vec2 anchoredPosition);
    Object& Sized(Vec2 newSize);
    Object& Scaled(float uniformScale);
    Object& Anchored(Vec2 anchor);
    Object& Stretched();  // fills its parent
    Object& Hidden();

    // From the parent's pivot, whatever the anchors.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 local);
    // From the centre of the screen, in canvas units and in world units.
    Vec2 CanvasPosition() const;
    void SetCanvasPosition(Vec2 point);
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 point);
    Rect LocalRect() const;  // around the pivot, before scale and rotation
    Rect CanvasRect() const;
    Transform ToParent() const;
    Transform ToCanvas() const;

    // Awake and OnEnable, or OnDisable, run inside this call, for the children too.
    void SetActive(bool active);
    bool IsActiveSelf() const { return activeSelf_; }
    bool IsActive() const { return active_; }  // itself and every parent
    // At the end of the frame, with its children.
    void Destroy();
    void KeepAcrossScenes();

    // Children are drawn after their parent, in order. A name may hold slashes: "map/level/3".
    Object& AddChild(std::string childName);
    Ref<Object> Parent() const { return parent_; }
    std::vector<Ref<Object>> Children() const;
    // Keeps the anchored position, or with `stayInPlace` the place on the screen.
    void SetParent(Object& newParent, bool stayInPlace = false);
    void MoveToFront();
    void MoveToBack();
    // The first descendant, active or not, whose path ends in `pathEnd`.
    Ref<Object> Find(std::string_view pathEnd) const;
    std::string Path() const;
    bool PathEndsIn(std::string_view pathEnd) const;
    bool IsWithin(const Object& ancestor) const;  // true for itself
    // Itself and every descendant, parents first. `visit` must not add or move objects.
    void ForEach(const std::function<void(Object&)>& visit);

    // On an active object the component wakes inside this call.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return {};
    }
    template <class T>
    std::vector<Ref<T>> GetEach() const {
        std::vector<Ref<T>> found;
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
        return found;
    }
    // On itself and every descendant, active or not.
    template <class T>
    std::vector<Ref<T>> GetAll() {
        std::vector<Ref<T>> found;
        ForEach([&](Object& each) {
            for (const Ref<T>& match : each.GetEach<T>()) found.push_back(match);
        });
        return found;
    }

private:
    friend class Stage;
    friend class DrawList;

    void Attach(std::unique_ptr<Component> component);
    void RefreshActivity();
    void MarkActivity(std::vector<Ref<Component>>& affected);
    bool ShouldBeActive() const;
    Rect RectWithin(const Rect& parentRect) const;
    Vec2 AnchorPointWithin(const Rect& parentRect) const;
    Vec2 AnchorPoint() const;
    std::unique_ptr<Object> Detach();

    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool active_ = false;
    bool held_ = false;  // asleep while it is built, and while it is destroyed
};

// Fills a fresh object with its children and components. Nothing in it wakes before it returns.
using Template = std::function<void(Object&)>;

Object& Instantiate(const Template& build, Object& parent, std::string name = "copy");

}  // namespace engine
