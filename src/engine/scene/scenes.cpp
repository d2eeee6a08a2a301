/*
 * Keeps the registered scenes and moves from one to the next. LoadAsync fills the single pending
 * slot, and repeated calls of AdvanceLoad raise the progress and then switch: the old root is
 * destroyed and the new one built under the world. The caller shares the SceneLoad, so it can
 * watch the progress or hold back the activation.
 */
#include "engine/scene/scenes.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/input/input.h"
#include "engine/resources/resources.h"
#include "engine/scene/stage.h"
#include "engine/time/time.h"

namespace engine::Scenes {

namespace {

// A load is paced by frame time, not by the disk, so that the same taps give the same game on any machine.
constexpr float kLoadSeconds = 0.8f;

struct Scene {
    Template build;
    std::vector<std::string> artFolders;
};

std::map<int, Scene> scenes;
std::shared_ptr<SceneLoad> pendingLoad;
Ref<Object> root;
int activeIndex = -1;

void SwitchTo(int buildIndex) {
    const Scene& scene = scenes.at(buildIndex);
    Input::CancelPresses();
    // The old scene's OnDisable and OnDestroy run here, while activeIndex still names that scene.
    if (root) Stage::DestroyNow(*root);
    Resources::ReleaseTexturesOutside(scene.artFolders);
    activeIndex = buildIndex;
    const Template build = [&](Object& newRoot) {
        // Set before the scene's own build, so that the build and each Awake after it can use
        // Root().
        root = newRoot;
        // At the back, the scene is drawn before the objects kept across scenes.
        newRoot.Stretched().MoveToBack();
        scene.build(newRoot);
    };
    Faults::Guard([&] { Stage::Build(build, World(), ""); });
}

}  // namespace

void Register(int buildIndex, Template build, std::vector<std::string> artFolders) {
    scenes[buildIndex] = {std::move(build), std::move(artFolders)};
}

void Load(int buildIndex) {
    // Skips the pacing, so the next AdvanceLoad goes straight to the switch if activation is
    // allowed.
    LoadAsync(buildIndex)->progress = kLoadedProgress;
}

std::shared_ptr<SceneLoad> LoadAsync(int buildIndex) {
    if (!scenes.contains(buildIndex)) throw std::out_of_range(fmt::format("there is no scene {}", buildIndex));
    // Replaces a load still pending, which then never arrives.
    pendingLoad = std::make_shared<SceneLoad>(SceneLoad{.buildIndex = buildIndex});
    Resources::ReadAhead(scenes[buildIndex].artFolders);
    return pendingLoad;
}

void AdvanceLoad() {
    if (!pendingLoad) return;
    if (pendingLoad->progress < kLoadedProgress) {
        // A frame of 0.1 seconds adds 0.9 * 0.1 / 0.8 = 0.1125, so the limit takes about eight
        // such frames. The switch comes in a later call.
        const float step = kLoadedProgress * Time::UnscaledDelta() / kLoadSeconds;
        pendingLoad->progress = std::min(pendingLoad->progress + step, kLoadedProgress);
    } else if (pendingLoad->allowActivation) {
        // The slot is emptied first, so a load requested while the scenes switch stays pending.
        const std::shared_ptr<SceneLoad> load = std::exchange(pendingLoad, nullptr);
        load->progress = 1;
        SwitchTo(load->buildIndex);
    }
}

int ActiveIndex() {
    return activeIndex;
}

// Needs a scene whose build has begun; before that there is no root to refer to.
Object& Root() {
    return *root;
}

Object& World() {
    return Stage::World();
}

Ref<Object> Find(std::string_view pathEnd) {
    Ref<Object> found;
    World().ForEach([&](Object& each) {
        if (!found && each.IsActive() && each.PathEndsIn(pathEnd)) found = each;
    });
    return found;
}

std::vector<Ref<Object>> FindTagged(std::string_view tag) {
    std::vector<Ref<Object>> found;
    World().ForEach([&](Object& each) {
        if (each.IsActive() && each.tag == tag) found.emplace_back(each);
    });
    return found;
}

}  // namespace engine::Scenes
