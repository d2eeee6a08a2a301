#pragma once

#include "engine/fwd.h"

namespace dunelark {

class UIGamePlayHandle;
struct MapScene;

// The settings, the languages, the gift code, more games and the no-internet popup.
void BuildServiceScreens(MapScene& map);
// A level's no-internet popup and sync warning. The hub must have its canvas and its loading screen.
void AddServiceScreens(UIGamePlayHandle& hub);
// The title screen's update notice and its thanks, hidden.
void AddUpdateNotices(Object& parent);

// The choice between this device's progress and the cloud's.
void BuildSyncScene(Object& root);

}  // namespace dunelark
