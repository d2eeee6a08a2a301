#pragma once

#include <string>

#include "core/process_loading.h"

namespace dunelark {

enum class LoadingPlace { Title, Map, Kitchen };

// Hidden, and above everything else. `loader.Show(scene)` leaves for another scene.
ProcessLoading& BuildLoadingScreen(Object& canvas, LoadingPlace place, std::string name = "loading");

// Hidden. Once shown it covers the screen, sweeps away, goes, and shows `next` (the goal banner) if there is one.
LoadingOut& BuildArrivalCover(Object& canvas, Ref<Object> next = {});

}  // namespace dunelark
