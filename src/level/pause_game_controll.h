#pragma once

#include <vector>

#include "engine/fwd.h"

namespace dunelark {

class PopupPause;

// The pause popup: continue, replay for free, quit for a heart, and the sound and music switches.
class PauseGameControll : public engine::Component {
public:
    static inline Ref<PauseGameControll> Instance;  // while it is open

    Ref<engine::Image> btnSound, btnMusic;
    Ref<engine::Image> imgSettingSound, imgSettingMusic;  // behind them
    std::vector<Ref<engine::Button>> exits;               // continue, replay and quit
    Ref<PopupPause> _warning;

    void ShowPause();
    void HidePause();

    // These four wait until the popup has settled.
    void ContinusGame();
    void ResetGame();
    void ClickBackMap();
    void BackWorldMap();

    void SettingSound();
    void SettingMusic();

protected:
    void OnEnable() override;

private:
    void SetSettled(bool settled);
    void ShowSwitches();
    void ShowObject();

    bool isSound = true, isMusic = true;
    bool isInstant = false;  // settled
};

// A question with two answers: whether to quit the level, or whether to buy a heart to replay it.
class PopupPause : public engine::Component {
public:
    static constexpr int kHeartPrice = 5;

    Ref<engine::Text> txtLevel;  // may be empty

    void ShowWarning();
    void HideWarning();

    // Quitting
    void btnYes();
    void btnNo();
    // Out of hearts
    void btnYesLost();
    void btnNoLost();
};

}  // namespace dunelark
