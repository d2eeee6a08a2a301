/*
 * Drives the life of objects and components. Enlist puts a component into unstarted, RunStarts
 * calls its Start and passes it on to stepping, and the three update passes walk that list. Doom
 * queues objects until DestroyDoomed takes them out of the tree. The lists hold Refs, so an entry
 * whose target has gone is skipped.
 */
#include "engine/scene/stage.h"

#include <utility>

namespace engine {

namespace {

std::vector<Ref<Component>> unstarted;
std::vector<Ref<Component>> stepping;
std::vector<Ref<Object>> doomed;

}  // namespace

Object& Stage::World() {
    static Object world("");
    world.active_ = true;
    return world;
}

Object& Stage::Build(const Template& build, Object& parent, std::string name) {
    Object& object = parent.AddChild(std::move(name));
    object.held_ = true;
    // AddChild copied the parent's state. Cleared before the build, so that children added there
    // start inactive too.
    object.active_ = false;
    try {
        build(object);
    } catch (...) {
        // The half-built object stays held, and so asleep, until the doomed are destroyed.
        Doom(object);
        throw;
    }
    object.held_ = false;
    object.RefreshActivity();
    return object;
}

// listed_ prevents a second entry when a component is disabled and enabled again between two
// clean-ups. A double entry in unstarted does no harm, since RunStarts checks started_.
void Stage::Enlist(Component& component) {
    if (!component.started_) {
        unstarted.emplace_back(component);
    } else if (!std::exchange(component.listed_, true)) {
        stepping.emplace_back(component);
    }
}

void Stage::RunStarts() {
    while (!unstarted.empty()) {
        // Works on a list taken out of the variable, because a Start may enlist more; the outer
        // loop picks those up. A component that stopped running is dropped, and enlisted again
        // when it is next enabled.
        for (const Ref<Component>& component : std::exchange(unstarted, {})) {
            if (!component || !component->running_ || component->started_) continue;
            // Set first, because Enlist chooses the list by it.
            component->started_ = true;
            Enlist(*component);
            Faults::Guard([&] { component->Start(); });
        }
    }
}

// By index, because a step may enlist more components; those wait for the next pass.
template <class Step>
void Stage::ForEachStepping(Step step) {
    for (std::size_t i = 0, count = stepping.size(); i < count; ++i) {
        Component* component = stepping[i].Get();
        if (component && component->running_) Faults::Guard([&] { step(*component); });
    }
}

void Stage::RunFixedUpdates() {
    ForEachStepping([](Component& each) {
        if (each.steps_.fixed) each.FixedUpdate();
    });
}

void Stage::RunUpdates() {
    ForEachStepping([](Component& each) {
        if (each.steps_.update) each.Update();
    });
}

void Stage::RunLateUpdates() {
    ForEachStepping([](Component& each) {
        if (each.steps_.late) each.LateUpdate();
    });
    // A base method clears its flag when called, so a component that overrides only Update keeps
    // just that flag and stays. One with no flags left, or not running, goes. listed_ must match
    // the list, or Enlist would skip the component later or add it twice.
    std::erase_if(stepping, [](const Ref<Component>& each) {
        if (!each) return true;
        const auto steps = each->steps_;
        each->listed_ = each->running_ && (steps.fixed || steps.update || steps.late);
        return !each->listed_;
    });
}

void Stage::Doom(Object& object) {
    doomed.emplace_back(object);
}

void Stage::DestroyDoomed() {
    while (!doomed.empty()) {
        // An OnDestroy may doom more objects, hence the outer loop. An object queued twice, or
        // already gone with its parent, has an empty Ref by its turn.
        for (const Ref<Object>& object : std::exchange(doomed, {})) {
            if (object) DestroyNow(*object);
        }
    }
}

void Stage::DestroyNow(Object& object) {
    // Holding the object deactivates its subtree, so OnDisable comes before OnDestroy.
    object.held_ = true;
    object.RefreshActivity();
    for (const Ref<Component>& component : WokenComponents(object)) {
        Faults::Guard([&] { component->OnDestroy(); });
    }
    // The returned owner is dropped, which frees the object with its children and components.
    object.Detach();
}

void Stage::AnnouncePause(bool paused) {
    for (const Ref<Component>& component : WokenComponents(World())) {
        // Asked again at each turn, as an earlier callback may have deactivated this one.
        if (component->IsActive()) Faults::Guard([&] { component->OnApplicationPause(paused); });
    }
}

void Stage::AnnounceQuit() {
    for (const Ref<Component>& component : WokenComponents(World())) {
        if (component->IsActive()) Faults::Guard([&] { component->OnApplicationQuit(); });
    }
}

// Gathers a list first, so that callbacks may change the tree without disturbing the walk.
std::vector<Ref<Component>> Stage::WokenComponents(Object& root) {
    std::vector<Ref<Component>> woken;
    root.ForEach([&](Object& object) {
        for (const auto& component : object.components_) {
            if (component->awake_) woken.emplace_back(*component);
        }
    });
    return woken;
}

}  // namespace engine
