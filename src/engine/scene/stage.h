#pragma once

#include "engine/scene/component.h"

namespace engine {

// The engine's side of the scene graph: it owns the objects and takes their components through a frame.
class Stage {
public:
    static Object& World();
    static Object& Build(const Template& build, Object& parent, std::string name);

    // A component has begun to run: it is owed its Start, and its steps.
    static void Enlist(Component& component);
    static void RunStarts();
    static void RunFixedUpdates();
    static void RunUpdates();
    static void RunLateUpdates();

    static void Doom(Object& object);
    static void DestroyDoomed();
    static void DestroyNow(Object& object);

    static void AnnouncePause(bool paused);
    static void AnnounceQuit();

private:
    template <class Step>
    static void ForEachStepping(Step step);
    static std::vector<Ref<Component>> WokenComponents(Object& root);
};

}  // namespace engine
