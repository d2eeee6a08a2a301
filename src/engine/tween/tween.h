#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace engine {

class Graphic;
class Image;
struct TweenState;

// A handle on a running tween. The functions below start one, and the chained calls shape it:
//
//     tween::Scale(panel, 1, 0.5f).Eased(Ease::OutBack).Unscaled().OnComplete(this, [this] { Settle(); });
//
// It eases out (quadratic) on game time unless told otherwise, and takes its starting value when it begins, after
// its delay. It goes on while its object is inactive and ends when that is destroyed. An empty handle does nothing.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

    Tween Eased(Ease ease);
    Tween Linear() { return Eased(Ease::Linear); }
    Tween Delayed(float seconds);
    Tween Unscaled(bool unscaled = true);
    Tween Repeat(int times = kForever);  // from the start each time
    Tween Yoyo(int times = kForever);    // there, back, there...; each way counts. Not for a Sequence
    // Not called once `owner` (usually `this`) is destroyed.
    Tween OnComplete(Owner owner, std::function<void()> callback);

    // For a Sequence only. A step runs on its sequence's clock.
    Tween Then(Tween step);
    Tween With(Tween step);  // beside the step before it
    Tween ThenWait(float seconds);
    Tween ThenCall(std::function<void()> callback);

    bool IsActive() const;
    // With `complete` it jumps to its end and calls OnComplete; an endless one stays where it is.
    void Kill(bool complete = false);

private:
    std::weak_ptr<TweenState> state_;
};

namespace tween {

Tween Scale(ObjectArg target, Vec2 to, float seconds);
Tween Scale(ObjectArg target, float to, float seconds);
Tween Rotate(ObjectArg target, float toDegrees, float seconds);

// The anchored position.
Tween Move(ObjectArg target, Vec2 to, float seconds);
Tween MoveX(ObjectArg target, float to, float seconds);
Tween MoveY(ObjectArg target, float to, float seconds);
Tween MoveLocal(ObjectArg target, Vec2 to, float seconds);
Tween MoveLocalX(ObjectArg target, float to, float seconds);
Tween MoveLocalY(ObjectArg target, float to, float seconds);
// In world units.
Tween MoveWorld(ObjectArg target, Vec2 to, float seconds);
Tween MoveWorldY(ObjectArg target, float to, float seconds);
// At an even pace along a smooth curve from where it stands through the points, which are canvas positions.
Tween FollowPath(ObjectArg target, std::vector<Vec2> points, float seconds);

// The alpha of one image, text or rig; of an object with all its children; an image's fill amount.
Tween Fade(const Ref<Graphic>& target, float to, float seconds);
Tween FadeGroup(ObjectArg target, float to, float seconds);
Tween Fill(const Ref<Image>& target, float to, float seconds);

Tween Value(ObjectArg owner, float from, float to, float seconds, std::function<void(float)> apply);
Tween DelayedCall(ObjectArg owner, float seconds, std::function<void()> callback);
Tween Sequence(ObjectArg owner);

void KillAll(ObjectArg target, bool complete = false);
bool IsTweening(ObjectArg target);

// Only the engine calls these.
void AdvanceAll();
void DropAll();

}  // namespace tween

// A curve that a scene lays out under a name, for flights to look up.
class NamedPath : public Component {
public:
    NamedPath(std::string name, std::vector<Vec2> points) : name_(std::move(name)), points_(std::move(points)) {}

    // The path's points as canvas positions. Throws when the scene has no such path.
    static std::vector<Vec2> Find(std::string_view name);

private:
    std::string name_;
    std::vector<Vec2> points_;  // in the object's own space
};

}  // namespace engine
