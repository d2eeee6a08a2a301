/*
 * Lights the popup's stars one by one, and lets a goal's bubble trade places with the booster
 * recommendation through LevelScreen::instance.
 */
#include "level/level_screen_parts.h"

#include <algorithm>

#include "core/audio_manage.h"
#include "level/level_screen.h"

namespace dunelark {

void starFxController::Light(int stars) {
    Reset();
    SetActive(true);
    // Clamped to the stars that exist: -1 lights none, and 5 with three stars lights three.
    StartRoutine(LightOneByOne(std::min(static_cast<std::size_t>(std::max(stars, 0)), starFX.size())));
}

void starFxController::Reset() {
    SetActive(false);
    for (const Ref<Object>& star : starFX) star->SetActive(false);
}

engine::Routine starFxController::LightOneByOne(std::size_t stars) {
    for (std::size_t i = 0; i < stars; ++i) {
        co_await engine::Seconds(delay);
        starFX[i]->SetActive(true);
        AudioManage::AudioClick(sounds::kClick);
    }
}

// The goals' bubbles and the recommendation share one place on the panel.
void UIGoalHandle::OnShowGoal() {
    InfoOther->SetActive(false);
    InfoCurrent->SetActive(!InfoCurrent->IsActiveSelf());
    if (InfoCurrent->IsActiveSelf()) return LevelScreen::instance->hideRecommendBubble();
    Invoke("showRecommendBubble", 0.5f, [] {
        // Asked after the delay, because the booster may have been chosen in the meantime.
        if (LevelScreen::IsRecommendationOpen()) LevelScreen::instance->showRecommendBubble();
    });
}

}  // namespace dunelark
