#pragma once

#include <string>

#include "effects/sprite_holders.h"
#include "engine/ui/image.h"

namespace dunelark {

// Draws the "Sound" or the "Music" switch of the pause and settings popups.
inline void ShowSwitch(engine::Image& icon, engine::Image& background, const std::string& name, bool on) {
    icon.sprite = "IconSetting/" + name + (on ? "On" : "Off");
    icon.SetNativeSize();
    if (const auto& looks = ResoureMapHandle::Instance)
        background.sprite = on ? looks->spriteBGGreen : looks->spriteBGPink;
}

}  // namespace dunelark
