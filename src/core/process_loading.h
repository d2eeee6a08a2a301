#pragma once

#include <memory>

#include "engine/fwd.h"

namespace engine {
struct SceneLoad;
}

namespace dunelark {

// A loading screen's loader: every change of scene goes through one.
class ProcessLoading : public engine::Component {
public:
    Ref<engine::Image> ImgLoading;
    Ref<engine::Text> txtProgress;
    // The rest may be empty.
    Ref<Object> rectCharacter;       // slides in
    Ref<engine::Rig> animationLogo;  // holds still until the figure is on its way
    Ref<Object> barLoading;          // appears when the load is a slow one
    Ref<engine::Rig> introArmature;
    Vec2 endCharPos{-397, -415}, endCharPosIPAD{-340, -413};
    // The bar takes at least this long, so that the screen is not a mere flash.
    float shortestSeconds = 0;

    // Shows the screen and starts loading.
    void Show(int nextScene);
    // The screen must be showing. Ignored while a load is running.
    void StartLoading(int nextScene);
    bool IsLoading() const { return loadingScene != nullptr; }

    void ShowLoadingBar();
    void SetLoadingProcessbar(float process);
    static void OnPlayAnimation(const Ref<engine::Rig>& animation, bool isPlay);

    // Runs the bar without loading anything, then hides the screen.
    void StartLoadingTest();
    // Fills the bar in a second, then lets the scene in.
    void OnSwitchScene();

protected:
    void OnEnable() override;
    void Start() override;

private:
    engine::Routine LoadNewScene(int nextScene);
    engine::Routine CountToFull();
    void ShowProgress(float progress);
    void BringInFigure();

    std::shared_ptr<engine::SceneLoad> loadingScene;
};

// The cover that a scene arrives behind.
class LoadingOut : public engine::Component {
public:
    Ref<Object> introArmature;  // plays when it is shown

protected:
    void Start() override { introArmature->SetActive(true); }
};

}  // namespace dunelark
