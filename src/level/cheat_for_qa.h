#pragma once

#include <string>

#include "core/singleton.h"

namespace dunelark::ExternalModules {

// The testers' overlay: a button that opens a window of short cuts. It stays from scene to scene.
class CheatForQA : public Singleton<CheatForQA> {
public:
    bool isDebugAndroid = false;  // nothing shows, and nothing can be pressed, without it

    // Both hang from the top left of the screen.
    Ref<Object> toggle, window;
    Ref<engine::Text> toggleLabel, windowTitle;

    void Toggle();

    // The window's buttons. The first two act only in a level, the last only on the map.
    void GameWin();
    void GameLose();
    void AddCoins();
    void AddGems();
    void AddHeart();

protected:
    void Start() override;
    void Update() override;

private:
    void RefreshLabel();

    bool isOpen_ = false;
};

}  // namespace dunelark::ExternalModules
