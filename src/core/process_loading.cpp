/*
 * Runs a loading screen: it loads the next scene in the background while a bar and a percentage
 * show progress. StartLoading starts the LoadNewScene routine, which holds the new scene back,
 * passes progress to ShowProgress frame by frame, and then lets the scene activate. The member
 * loadingScene marks a load in progress and is also what OnSwitchScene releases. CountToFull
 * drives the same bar and text with no load behind them.
 */
#include "core/process_loading.h"

#include <algorithm>

#include "core/audio_manage.h"
#include "core/game_test_setting.h"
#include "engine/animation/rig.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace dunelark {

namespace tween = engine::tween;
using engine::Scenes::kLoadedProgress;

namespace {

constexpr std::string_view kSilentScreen = "LoadingDownloadData";
constexpr float kSlowLoadSeconds = 3;

}  // namespace

void ProcessLoading::OnEnable() {
    // IsLoading reads this pointer, so a screen that is enabled again accepts a new request.
    loadingScene = nullptr;
    ShowProgress(0);
    if (object().name != kSilentScreen) tween::DelayedCall(this, 0.5f, AudioManage::PlayLoadingSound).Unscaled();
}

void ProcessLoading::Start() {
    if (rectCharacter) BringInFigure();
    if (introArmature) {
        introArmature->SetActive(true);
        introArmature->Play("newAnimation");
    }
}

void ProcessLoading::BringInFigure() {
    OnPlayAnimation(animationLogo, false);
    const Vec2 place = GameTestSetting::isSceneIPAD ? endCharPosIPAD : endCharPos;
    tween::Move(rectCharacter, place, 0.9f).Eased(engine::Ease::OutBack);
    tween::DelayedCall(this, 0.5f, [this] { OnPlayAnimation(animationLogo, true); }).Unscaled();
    Invoke("ShowLoadingBar", kSlowLoadSeconds, [this] { ShowLoadingBar(); });
}

void ProcessLoading::Show(int nextScene) {
    // Activation comes first because OnEnable clears loadingScene and the bar, which would wipe
    // out a load already begun.
    SetActive(true);
    StartLoading(nextScene);
}

void ProcessLoading::StartLoading(int nextScene) {
    if (!IsLoading()) StartRoutine(LoadNewScene(nextScene));
}

engine::Routine ProcessLoading::LoadNewScene(int nextScene) {
    const auto load = loadingScene = engine::Scenes::LoadAsync(nextScene);
    load->allowActivation = false;

    for (float seconds = 0;; seconds += engine::Time::UnscaledDelta()) {
        // With shortestSeconds at 2, one second allows half of kLoadedProgress. At 0 the
        // comparison fails at once, so nothing is divided by zero.
        const float paced = seconds < shortestSeconds ? kLoadedProgress * seconds / shortestSeconds : 1;
        // Taking the lower value means the loop ends only when both the load and the minimum time
        // are done.
        const float progress = std::min(load->progress, paced);
        if (progress >= kLoadedProgress) break;
        ShowProgress(progress);
        co_await engine::NextFrame();
    }

    ShowProgress(1);
    load->allowActivation = true;
    loadingScene = nullptr;
}

void ProcessLoading::ShowProgress(float progress) {
    SetLoadingProcessbar(progress);
    txtProgress->SetText(fmt::format("{}%", int(progress * 100)));
}

void ProcessLoading::ShowLoadingBar() {
    if (barLoading) barLoading->SetActive(true);
}

void ProcessLoading::SetLoadingProcessbar(float process) {
    ImgLoading->fillAmount = process;
}

void ProcessLoading::OnPlayAnimation(const Ref<engine::Rig>& animation, bool isPlay) {
    if (animation) animation->timeScale = isPlay ? 1 : 0;
}

void ProcessLoading::StartLoadingTest() {
    StartRoutine(CountToFull());
}

engine::Routine ProcessLoading::CountToFull() {
    for (int percent = 1; percent <= 100; ++percent) {
        SetLoadingProcessbar(float(percent) / 100);
        txtProgress->SetText(fmt::format("{}%", percent));
        co_await engine::Seconds(0.03f);
    }
    SetActive(false);
}

void ProcessLoading::OnSwitchScene() {
    tween::Fill(ImgLoading, 1, 1).OnComplete(this, [this] {
        // LoadNewScene may have finished and cleared the pointer during the fill.
        if (loadingScene) loadingScene->allowActivation = true;
    });
}

}  // namespace dunelark
