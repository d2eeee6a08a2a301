/*
 * Drives the version notice, which scrolls its text once shown and starts the game when put off,
 * and a thank-you that copies its words and coin number from GameTestSetting.
 */
#include "services/update_notices.h"

#include "core/audio_manage.h"
#include "core/data_controller.h"
#include "core/game_test_setting.h"
#include "effects/popup.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace dunelark {

void CheckNewVersion::OnEnable() {
    Get<Popup>()->Open();
    StartRoutine(ScrollToEnd());
}

engine::Routine CheckNewVersion::ScrollToEnd() {
    // Waits for the frame to end, so a text that ShowInfo sets in the same frame is already there
    // when the position is set.
    co_await engine::EndOfFrame();
    scrollContent->SetNormalizedPosition({0, 0});
}

void CheckNewVersion::ShowInfo(std::string title, std::string content, std::string_view button) {
    Title->SetText(std::move(title));
    txtContent->SetText(std::move(content));
    btnOK->SetActive(true);
    // "YES" leaves btnOK alone on the notice; another word, or an empty one, offers both.
    btnLater->SetActive(button != "YES");
}

void CheckNewVersion::ClickLater() {
    HideMoregame();
    DataController::Instance->StartGame();
}

void CheckNewVersion::HideMoregame() {
    AudioManage::StopMusic();
    AudioManage::PlaySoundSlide();
    Get<Popup>()->Close();
}

void ThanksUpdate::Start() {
    if (textContent) textContent->SetText(GameTestSetting::textThanks);
    if (numberReward) numberReward->SetNumber(GameTestSetting::coinThanks);
}

}  // namespace dunelark
