#pragma once

#include <string>
#include <string_view>

#include "engine/fwd.h"

namespace dunelark {

// The map's settings popup: sound, music, the way to the languages, and a feedback mail.
class SettingControler : public engine::Component {
public:
    static constexpr const char* buildCode = "14501";

    static inline Ref<SettingControler> Instance;

    Ref<engine::Image> btnSound, btnMusic;                // the switches' icons
    Ref<engine::Image> imgSettingSound, imgSettingMusic;  // and their backgrounds
    Ref<Object> ObjLanguage;
    // Hidden each time the popup is shown.
    Ref<engine::Button> btnGiftCode;
    Ref<Object> btnRestore, btnRateUs;

    // While this is set, coming back to the game pays for the visit to its page.
    bool fbPageOpened = false;
    Ref<Object> iconGemPlus;

    void ShowSetting();
    void ClosedPopup();
    void HideSetting();
    void HideComplete() { SetActive(false); }

    void SettingSound();
    void SettingMusic();
    void OnSelectLanguage();
    void ComingSoonLanguage() { ObjLanguage->SetActive(true); }

    void SendEmail();
    void RateUs();
    void Restore();
    void CheckUserLikes() {}
    void AddReward();

    void OnClickButtonGiftCode();
    void OnShowGiftCodeButton();
    void OnHideGiftCodeButton();

    // Percent-encoding in which a blank is "%20": mail programs take a "+" literally.
    static std::string MyEscapeURL(std::string_view text);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

private:
    void ShowSwitches();

    bool isSound = true, isMusic = true;
};

// Names that a screen may carry, with nothing behind them.
class PolycyControl : public engine::Component {
public:
    void ShowPopUp() {}
    void HidePopUp() {}
    void clickButtonPolycy(bool /*acept*/) {}
};
class UITermsOfUseHandle : public engine::Component {};
class TranslateGameplay : public engine::Component {};

}  // namespace dunelark
