#pragma once

namespace dunelark {

// Tells the engine about the sorting layers and about every scene, under the build indices of GameTestConstan.
void RegisterScenes();

}  // namespace dunelark
