/*
 * Drives the settings popup. The two switches are copies of the audio manager's state, read again
 * each time the popup is enabled and written back on each click. Feedback leaves as a mailto link
 * with its parts percent-encoded. A visit to the page is paid for when the game resumes, and the
 * gift button stays hidden until a check of the gift sheet brings it back.
 */
#include "services/setting_controler.h"

#include "core/audio_manage.h"
#include "core/game_test_constan.h"
#include "core/game_test_setting.h"
#include "core/settings.h"
#include "core/user_data_utils.h"
#include "effects/audio_switch.h"
#include "effects/popup.h"
#include "engine/application.h"
#include "engine/ui/button.h"
#include "map/top_bar_map.h"
#include "map/ui_map_handle.h"
#include "platform/outside.h"
#include "services/review_controller.h"
#include "services/spreadsheet_link.h"
#include "services/user_data_sync_task.h"

namespace dunelark {

namespace Prefs = engine::Prefs;

namespace {

constexpr int kPageRewardGems = 3;

// Room to write in, then what support needs to know. It is read by support, so it is not translated.
std::string FeedbackBody() {
    using User = UserDataSyncTask;
    const platform::System& system = engine::Application::System();
    std::string body;
    for (int line = 0; line < 10; ++line) body += " \n";
    body += std::string(81, '-') + "\nPlease keep this user infomation:\n";
    body += fmt::format("[UserID:]{} -- {} -- {}\n", User::GetUserID(), User::GetUserName(), User::GetUserNameCloud());
    body += fmt::format("[User:]{}\n[Current Level:]{}\n", GameTestSetting::VipUser, Prefs::GetInt(keys::kLevels));
    body += fmt::format("[Version:]{}\n[Build code:]{}\n", system.version, SettingControler::buildCode);
    body += fmt::format("[Platform:]Android Version {}\n[DeviceID:] {}\n", system.operatingSystem, system.deviceId);
    return body + std::string(82, '-') + std::string(5, '\n');
}

// Works byte by byte, so a character of several UTF-8 bytes becomes several groups: "é" gives
// "%C3%A9", a line break "%0A". The letter ranges are spelled out to keep the result free of the
// locale.
std::string PercentEncoded(std::string_view text, std::string_view keptMarks) {
    std::string encoded;
    for (const char each : text) {
        const bool plain = (each >= 'a' && each <= 'z') || (each >= 'A' && each <= 'Z') || (each >= '0' && each <= '9');
        if (plain || keptMarks.find(each) != keptMarks.npos) {
            encoded += each;
        } else {
            // The cast keeps bytes above 0x7F positive where char is signed, so each gives exactly
            // two hex digits.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(each));
        }
    }
    return encoded;
}

}  // namespace

void SettingControler::Awake() {
    // The first one stays; a later one removes itself and leaves Instance alone.
    if (Instance) return object().Destroy();
    Instance = this;
}

void SettingControler::OnEnable() {
    // The copies must be fresh before ShowSwitches, which draws from them and not from the audio
    // manager.
    isSound = AudioManage::IsSoundOn();
    isMusic = AudioManage::IsMusicOn();
    ShowSwitches();
    // Hidden at first on each showing; UIGiftCodeHandle::OnCallBackCheckGiftCode shows it when a
    // row can be claimed here.
    OnHideGiftCodeButton();
    btnRestore->SetActive(false);
    btnRateUs->SetActive(false);
}

void SettingControler::Start() {
    btnGiftCode->onClick.Connect(*this, &SettingControler::OnClickButtonGiftCode);
}

// The check for a gift that waits for this device is joined under this popup's name.
void SettingControler::OnDisable() {
    SpreadsheetLink::onReply.Disconnect(this);
}

void SettingControler::ShowSetting() {
    Get<Popup>()->Open();
}

void SettingControler::ClosedPopup() {
    AudioManage::PlayButtonClick();
    HideSetting();
}

// Closes without the click sound, for callers that are not a button; ClosedPopup adds the click.
void SettingControler::HideSetting() {
    AudioManage::PlaySoundSlide();
    Get<Popup>()->Close();
}

// Sound, music and language

void SettingControler::ShowSwitches() {
    ShowSwitch(*btnSound, *imgSettingSound, "Sound", isSound);
    ShowSwitch(*btnMusic, *imgSettingMusic, "Music", isMusic);
}

void SettingControler::SettingSound() {
    AudioManage::PlayButtonClick();
    isSound = !isSound;
    ShowSwitches();
    AudioManage::SettingSound(isSound);
}

void SettingControler::SettingMusic() {
    AudioManage::PlayButtonClick();
    isMusic = !isMusic;
    ShowSwitches();
    AudioManage::SettingMusic(isMusic);
}

void SettingControler::OnSelectLanguage() {
    AudioManage::PlayButtonClick();
    ObjLanguage->SetActive(true);
    // <skip>
    SetActive(false);
}

// Mail and store

void SettingControler::SendEmail() {
    AudioManage::PlayButtonClick();
    // FeedbackBody prints VipUser, so this must be read before the body is built. A save without
    // the key gives "KM".
    GameTestSetting::VipUser = Prefs::GetString(keys::kVipUser, "KM");
    engine::Application::Platform().urlOpener().Open(
        fmt::format("mailto:{}?subject={}&body={}", PercentEncoded(Settings::Current.feedbackAddress, "-_.@"),
                    MyEscapeURL("Dunelark FeedBack"), MyEscapeURL(FeedbackBody())));
}

// Marks that separate the parts of a link are encoded as well: "a&b=c" becomes "a%26b%3Dc". A user
// name with "&" therefore cannot cut the mail's body short. The address is encoded apart from
// this, because it has to keep its "@".
std::string SettingControler::MyEscapeURL(std::string_view text) {
    return PercentEncoded(text, "-_.");
}

void SettingControler::RateUs() {
    AudioManage::PlayButtonClick();
    // Noted as soon as the button is pressed, whether or not the store then shows its review.
    UserDataUtils::SetString(keys::kRate, "OK");
    if (ReviewController::instance) ReviewController::instance->Review();
}

void SettingControler::Restore() {
    AudioManage::PlayButtonClick();
}

// Rewards and gifts

void SettingControler::AddReward() {
    GameTestConstan::AddGem(kPageRewardGems, false);
    TopBarMap::Instance->UpdateCoinsGemEffect();
}

void SettingControler::OnApplicationPause(bool paused) {
    // The call comes both on leaving and on coming back. With fbPageOpened set, leaving (true)
    // returns here and the return (false) goes on to pay 3 gems.
    if (paused || !fbPageOpened) return;
    // Cleared before paying, so one visit pays once however often the game is paused afterwards.
    fbPageOpened = false;
    GameTestConstan::AddGem(kPageRewardGems);
    iconGemPlus->SetActive(false);
    UserDataUtils::SetInt(keys::kLikeFB, 1);
    // The gems are already added at this point; the bar is only redrawn, if there is one.
    if (TopBarMap::Instance) TopBarMap::Instance->updateCoinGem();
}

void SettingControler::OnClickButtonGiftCode() {
    AudioManage::PlayButtonClick();
    UIMapHandle::Instance->OnShowGiftCode();
}

void SettingControler::OnShowGiftCodeButton() {
    btnGiftCode->SetActive(true);
}

void SettingControler::OnHideGiftCodeButton() {
    btnGiftCode->SetActive(false);
}

}  // namespace dunelark
