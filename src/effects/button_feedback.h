#pragma once

#include "engine/fwd.h"
#include "engine/input/pointer.h"
#include "engine/tween/tween.h"

namespace dunelark {

// Has `callback` called at one of a trigger's events, such as `&EventTrigger::onDown`, while `owner` lives.
using TriggerEvent = engine::Signal<const engine::PointerEvent&> engine::EventTrigger::*;
void AddEventTriggerListener(engine::EventTrigger& trigger, TriggerEvent eventType, engine::Component& owner,
                             std::function<void(const engine::PointerEvent&)> callback);

// Squeezes while it is pressed and wobbles when it is let go.
class UIButtonHandle : public engine::PointerHandler {
public:
    // Gentler movements, for a scene to bind to an event trigger.
    void ScaleButton(const engine::PointerEvent&);
    void ScaleOriginButton(const engine::PointerEvent&);
    void OnExitHover(const engine::PointerEvent&) {}

    void OnPointerDown(const engine::PointerEvent&) override;
    void OnPointerUp(const engine::PointerEvent&) override;

private:
    void Play(engine::Tween motion);

    engine::Tween tween_;
};

// Plays an animation at each press of the EventTrigger on its object.
class PressFeedback : public engine::Component {
public:
    virtual void OnPlayEffect(const engine::PointerEvent&) = 0;

protected:
    void Start() override;
};

// Squeezes and wobbles.
class UIButtonClickHandle : public PressFeedback {
public:
    void OnPlayEffect(const engine::PointerEvent&) override;
};

// Squashes and stretches.
class UIClickHandle : public PressFeedback {
public:
    void OnPlayEffect(const engine::PointerEvent&) override;
};

// An endless animation that stops when its object is hidden.
class IdleAnimation : public engine::Component {
protected:
    void OnDisable() override { tween_.Kill(); }

    engine::Tween tween_;
};

// A slow pulse that ends for good the first time it is hidden.
class UIEffectButton : public IdleAnimation {
public:
    void OnDestroyEffect() { tween_.Kill(); }

protected:
    void Start() override;
};

// A jelly sway.
class AnimationButtonScale : public IdleAnimation {
protected:
    void OnEnable() override;
};

// A small pulse on real time.
class ZoomBtn : public IdleAnimation {
public:
    void KillZoom() { tween_.Kill(); }

protected:
    void OnEnable() override;
};

// One pop, when it first shows.
class ZoomStar : public engine::Component {
protected:
    void Start() override;
};

}  // namespace dunelark
