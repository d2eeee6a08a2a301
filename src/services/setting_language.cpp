/*
 * Lists the languages that the localization offers, marks the current one, and applies and saves a
 * new choice at once. Closing is a chain in which the end of each animation starts the next step,
 * until the settings popup is open again. The coming-soon note is chained the same way. The tweens
 * are unscaled, so they play even while game time stands still.
 */
#include "services/setting_language.h"

#include <algorithm>

#include "core/audio_manage.h"
#include "core/game_support_test_ui.h"
#include "core/game_test_setting.h"
#include "core/user_data_utils.h"
#include "effects/popup.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "services/setting_controler.h"

namespace dunelark {

namespace Localization = engine::Localization;
namespace tween = engine::tween;
using UI = GameSupportTestUI;

void SettingLanguage::OnEnable() {
    Instance = this;
    Get<Popup>()->Open();

    std::vector<std::string>& names = GameTestSetting::lstLanguage;
    // The list is static and survives this screen, so without clearing it each showing would add
    // the languages again.
    names.clear();
    for (const Localization::Language& each : Localization::Languages()) names.push_back(each.name);
    // If the current language is not in the list, the position equals its size and nothing is
    // marked: with 3 languages, 3 matches none of 0 to 2.
    ResetButton(static_cast<std::size_t>(std::ranges::find(names, Localization::CurrentLanguage()) - names.begin()));
}

void SettingLanguage::Choose(std::size_t ID) {
    AudioManage::PlayButtonClick();
    const std::string& name = GameTestSetting::lstLanguage.at(ID);
    Localization::SetLanguage(name);
    UserDataUtils::SetString(keys::kLanguage, name);
    ResetButton(ID);
}

void SettingLanguage::ResetButton(std::size_t ID) {
    for (std::size_t i = 0; i < GameTestSetting::lstLanguage.size(); ++i) {
        // at() throws if the scene has fewer buttons than there are languages.
        LstImgButton.at(i)->sprite = i == ID ? sprchoose : sprUnchoose;
        lstObjCheck.at(i)->SetActive(i == ID);
    }
}

void SettingLanguage::Close() {
    AudioManage::PlayButtonClick();
    // Stops further clicks while the closing plays, so the chain is not started twice.
    object().interactive = false;
    tween::Scale(Get<Popup>()->panel, UI::realScale, UI::timeClose15).Unscaled().OnComplete(this, [this] {
        Get<Popup>()->Close({.seconds = UI::timeClose15}, [this] { showSetting(); });
    });
}

void SettingLanguage::showSetting() {
    // The settings were switched off when this list opened, so the object is switched on before
    // its popup is opened.
    ObjSetting->SetActive(true);
    SettingControler::Instance->ShowSetting();
}

namespace {

// One showing takes 0.2 + 0.4 + 1 + 0.4 = 2 seconds: shrink, rise, stay, sink.
constexpr float kShrinkSeconds = 0.2f, kTravelSeconds = 0.4f, kStaySeconds = 1;

}  // namespace

void ComingSoonLanguage::OnEnable() {
    // Shrinks to 0 first, so that Rise grows from nothing whatever scale the scene gave the note.
    tween::Scale(this, 0, kShrinkSeconds).Unscaled().OnComplete(this, [this] { Rise(); });
}

void ComingSoonLanguage::Rise() {
    tween::MoveLocal(this, {65, 90}, kTravelSeconds).Unscaled();
    tween::Scale(this, 0.9f, kTravelSeconds).Unscaled().OnComplete(this, [this] {
        Invoke("hide", kStaySeconds, [this] { hide(); });
    });
}

void ComingSoonLanguage::hide() {
    tween::MoveLocal(this, {0, 0}, kTravelSeconds).Unscaled();
    tween::Scale(this, 0, kTravelSeconds).Unscaled().OnComplete(this, [this] { SetActive(false); });
}

}  // namespace dunelark
