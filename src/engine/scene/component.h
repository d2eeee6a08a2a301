#pragma once

#include <functional>
#include <string_view>

#include "engine/log.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"

namespace engine {

// A piece of behaviour on an object. The engine calls it at the moments below.
class Component : public Referent {
public:
    Object& object() const { return *object_; }
    // These act on the component's object.
    void SetActive(bool active) { object_->SetActive(active); }
    bool IsActiveSelf() const { return object_->IsActiveSelf(); }
    bool IsActive() const { return object_->IsActive(); }
    template <class T>
    Ref<T> Get() const {
        return object_->Get<T>();
    }

    // Switches this component alone.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled_; }
    bool IsRunning() const { return running_; }  // enabled, on an active object

    // A routine runs at once up to its first wait, and ends when the object is deactivated.
    // On an inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Timed calls count scaled time, go on while the object is inactive, and end when it is destroyed.
    void Invoke(std::string_view name, float delay, std::function<void()> call);
    void InvokeRepeating(std::string_view name, float delay, float period, std::function<void()> call);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

    // What drawing and hit-testing take it for; asking is cheaper than casting.
    enum class Role { None, Graphic, Canvas, Clip, PointerHandler };
    virtual Role role() const { return Role::None; }

protected:
    virtual void Awake() {}  // once, when the object first becomes active
    virtual void OnEnable() {}
    virtual void Start() {}  // once, before the first Update
    // Overrides do not call these three: they are how the engine learns that there is nothing to do.
    virtual void FixedUpdate() { steps_.fixed = false; }
    virtual void Update() { steps_.update = false; }
    virtual void LateUpdate() { steps_.late = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}  // only if it has woken
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Object;
    friend class Stage;

    void WakeIfDue();
    void RefreshLifeCycle();

    Object* object_ = nullptr;
    bool enabled_ = true, awake_ = false, running_ = false, started_ = false, listed_ = false;
    struct {
        bool fixed = true, update = true, late = true;
    } steps_;
};

// Lets a function take an object, a component or a Ref to either.
class ObjectArg {
public:
    ObjectArg(Object& object) : object_(object) {}
    ObjectArg(const Component& component) : object_(component.object()) {}
    ObjectArg(const Component* component) : object_(component->object()) {}
    template <class T>
    ObjectArg(const Ref<T>& ref) : ObjectArg(*ref) {}

    Object& operator*() const { return object_; }
    Object* operator->() const { return &object_; }

private:
    Object& object_;
};

}  // namespace engine
