// The things that can be tweened. A tween never outlives its object, so these may hold it by reference.

#include <algorithm>
#include <stdexcept>

#include "engine/scene/scenes.h"
#include "engine/tween/tween_state.h"
#include "engine/ui/image.h"

namespace engine {

namespace {

template <class T, class Get, class Set>
Tween Animate(Object& object, T to, float seconds, Get get, Set set) {
    const auto from = std::make_shared<T>();
    return StartTween(
        object, seconds, [from, get] { *from = get(); },
        [from, to, set](float t) { set(t == 1 ? to : Lerp(*from, to, t)); });
}

template <class T>
Tween AnimateField(Object& object, T& field, T to, float seconds) {
    return Animate(
        object, to, seconds, [&field] { return field; }, [&field](T value) { field = value; });
}

// One of the ways to tell where an object is.
struct Space {
    Vec2 (Object::*get)() const;
    void (Object::*set)(Vec2);
};
constexpr Space kLocal{&Object::LocalPosition, &Object::SetLocalPosition};
constexpr Space kWorld{&Object::WorldPosition, &Object::SetWorldPosition};
constexpr int kX = 0, kY = 1;

Tween MoveIn(Space space, Object& object, Vec2 to, float seconds) {
    return Animate(
        object, to, seconds, [&object, space] { return (object.*space.get)(); },
        [&object, space](Vec2 point) { (object.*space.set)(point); });
}

Tween MoveAlong(int axis, Space space, Object& object, float to, float seconds) {
    const auto get = [&object, space, axis] { return (object.*space.get)()[axis]; };
    return Animate(object, to, seconds, get, [&object, space, axis](float value) {
        Vec2 point = (object.*space.get)();
        point[axis] = value;
        (object.*space.set)(point);
    });
}

// A Catmull-Rom curve through some points, cut into short straight pieces so that it can be walked at an even pace.
class Curve {
public:
    void Lay(const std::vector<Vec2>& through) {
        points_ = {through.front()};
        distances_ = {0};
        const std::size_t last = through.size() - 1;
        for (std::size_t i = 0; i < last; ++i) {
            LaySpan(through[i == 0 ? 0 : i - 1], through[i], through[i + 1], through[std::min(i + 2, last)]);
        }
    }

    Vec2 At(float share) const {
        const float distance = std::max(share, 0.0f) * distances_.back();
        const auto next = static_cast<std::size_t>(std::ranges::upper_bound(distances_, distance) - distances_.begin());
        if (next == points_.size()) return points_.back();
        return Lerp(points_[next - 1], points_[next],
                    (distance - distances_[next - 1]) / (distances_[next] - distances_[next - 1]));
    }

private:
    void LaySpan(Vec2 before, Vec2 from, Vec2 to, Vec2 after) {
        constexpr int kPieces = 12;
        const Vec2 leaving = (to - before) / 2.0f, arriving = (after - from) / 2.0f, span = to - from;
        for (int piece = 1; piece <= kPieces; ++piece) {
            const float t = static_cast<float>(piece) / kPieces;
            const Vec2 point =
                from +
                t * (leaving + t * (3.0f * span - 2.0f * leaving - arriving + t * (leaving + arriving - 2.0f * span)));
            distances_.push_back(distances_.back() + Distance(points_.back(), point));
            points_.push_back(point);
        }
    }

    std::vector<Vec2> points_;
    std::vector<float> distances_;
};

}  // namespace

namespace tween {

Tween Scale(ObjectArg target, Vec2 to, float seconds) {
    return AnimateField(*target, target->scale, to, seconds);
}
Tween Scale(ObjectArg target, float to, float seconds) {
    return Scale(target, Vec2{to}, seconds);
}
Tween Rotate(ObjectArg target, float toDegrees, float seconds) {
    return AnimateField(*target, target->rotation, toDegrees, seconds);
}
Tween Move(ObjectArg target, Vec2 to, float seconds) {
    return AnimateField(*target, target->position, to, seconds);
}
Tween MoveX(ObjectArg target, float to, float seconds) {
    return AnimateField(*target, target->position.x, to, seconds);
}
Tween MoveY(ObjectArg target, float to, float seconds) {
    return AnimateField(*target, target->position.y, to, seconds);
}
Tween MoveLocal(ObjectArg target, Vec2 to, float seconds) {
    return MoveIn(kLocal, *target, to, seconds);
}
Tween MoveLocalX(ObjectArg target, float to, float seconds) {
    return MoveAlong(kX, kLocal, *target, to, seconds);
}
Tween MoveLocalY(ObjectArg target, float to, float seconds) {
    return MoveAlong(kY, kLocal, *target, to, seconds);
}
Tween MoveWorld(ObjectArg target, Vec2 to, float seconds) {
    return MoveIn(kWorld, *target, to, seconds);
}
Tween MoveWorldY(ObjectArg target, float to, float seconds) {
    return MoveAlong(kY, kWorld, *target, to, seconds);
}

Tween FollowPath(ObjectArg target, std::vector<Vec2> points, float seconds) {
    Object& object = *target;
    const auto curve = std::make_shared<Curve>();
    const auto begin = [&object, curve, points = std::move(points)] {
        std::vector<Vec2> through{object.CanvasPosition()};
        for (Vec2 point : points) {
            if (Distance(point, through.back()) > 1) through.push_back(point);
        }
        curve->Lay(through);
    };
    return StartTween(object, seconds, begin, [&object, curve](float t) { object.SetCanvasPosition(curve->At(t)); });
}

Tween Fade(const Ref<Graphic>& target, float to, float seconds) {
    return AnimateField(target->object(), target->color.a, to, seconds);
}
Tween FadeGroup(ObjectArg target, float to, float seconds) {
    return AnimateField(*target, target->alpha, to, seconds);
}
Tween Fill(const Ref<Image>& target, float to, float seconds) {
    return AnimateField(target->object(), target->fillAmount, to, seconds);
}

Tween Value(ObjectArg owner, float from, float to, float seconds, std::function<void(float)> apply) {
    return Animate(
        *owner, to, seconds, [from] { return from; }, std::move(apply));
}

Tween DelayedCall(ObjectArg owner, float seconds, std::function<void()> callback) {
    return StartTween(*owner, seconds, {}, {}).OnComplete(*owner, std::move(callback));
}

Tween Sequence(ObjectArg owner) {
    return StartTween(*owner, 0, {}, {});
}

}  // namespace tween

std::vector<Vec2> NamedPath::Find(std::string_view name) {
    for (const Ref<NamedPath>& path : Scenes::World().GetAll<NamedPath>()) {
        if (path->name_ != name) continue;
        std::vector<Vec2> points = path->points_;
        const Transform toCanvas = path->object().ToCanvas();
        for (Vec2& point : points) point = toCanvas * point;
        return points;
    }
    throw std::out_of_range(fmt::format("there is no path named {}", name));
}

}  // namespace engine
