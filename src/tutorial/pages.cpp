#include "tutorial/pages.h"

#include <algorithm>
#include <array>

#include "core/audio_manage.h"
#include "level/level_controller.h"

namespace dunelark {

void ShowOnly(std::span<const Ref<Object>> pages, int shown) {
    for (int page = 0; const Ref<Object>& each : pages) {
        if (each) each->SetActive(page == shown);
        ++page;
    }
}

void TutorialUnlock::ActiveTutorial(int number) {
    AudioManage::PlayButtonClick();
    ShowOnly(LstTutorial, number);
}

// The save's count of showings would be wrong for a lesson that was left halfway, so the customers are counted.
void FirstLessonPages::OnEnable() {
    ShowOnly(std::array{welcome, nextCustomer, farewell}, std::min(LevelController::Current()->CountCusTus, 2));
}

}  // namespace dunelark
