#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/object.h"

namespace engine {

// A scene on its way in. The old scene runs until it arrives.
struct SceneLoad {
    int buildIndex = 0;
    float progress = 0;  // stops at 0.9 while activation is held back
    bool allowActivation = true;
};

namespace Scenes {

inline constexpr float kLoadedProgress = 0.9f;

// `build` is given the scene's root, which has the size of the canvas.
// The sprites under the `artFolders` are read ahead while the scene loads.
void Register(int buildIndex, Template build, std::vector<std::string> artFolders = {});
// Both throw for an index that was never registered. Load switches at the start of the next frame.
void Load(int buildIndex);
std::shared_ptr<SceneLoad> LoadAsync(int buildIndex);
int ActiveIndex();  // -1 before the first scene

// The active scene's root, and the parent of every root: under it also lie the objects kept across scenes.
Object& Root();
Object& World();

// Among the active objects. `pathEnd` is a name or the end of a path.
Ref<Object> Find(std::string_view pathEnd);
std::vector<Ref<Object>> FindTagged(std::string_view tag);
template <class T>
Ref<T> FindComponent() {
    for (const Ref<T>& each : World().GetAll<T>()) {
        if (each->IsActive()) return each;
    }
    return {};
}

// Takes a load one step on, and switches scenes when it is done. Only the engine calls this.
void AdvanceLoad();

}  // namespace Scenes
}  // namespace engine
