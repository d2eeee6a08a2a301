#pragma once

#include "engine/fwd.h"

// The small sights and sounds of a kitchen. Each runs for as long as its object is shown.
namespace dunelark {

Object& AddSteam(Object& parent, Vec2 at);
Object& AddBurnSmoke(Object& parent);
Object& AddBubbles(Object& parent, Vec2 at, Vec2 area);
// For a clock's object.
void AddSizzle(Object& clock);
void AddPouring(Object& clock);
// Turning rays, for behind a station.
Object& AddHighlight(Object& parent);
// Hidden; hides itself again after a while.
Object& AddUpgradeEffect(Object& parent);
void PopInWhenShown(Object& object);
void HideAfter(Object& object, float seconds);

// Templates
void BuildSparkle(Object& root);
void BuildPenaltyLabel(Object& root);

}  // namespace dunelark
