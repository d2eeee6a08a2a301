/*
 * Builds the settings popup and, beside it, the language popup that it leads to. Clicks on the
 * switches and on most buttons go straight to SettingControler, which also gets the images and
 * objects it has to change. The two popups are linked both ways at the end, once both exist.
 */
#include "engine/animation/rig.h"
#include "scenes/kit/kit.h"
#include "scenes/level/level_screens.h"
#include "scenes/services/service_screens.h"
#include "scenes/start/motion.h"
#include "services/setting_controler.h"
#include "services/setting_language.h"
#include "services/user_labels.h"

namespace dunelark {

namespace {

constexpr Vec2 kWideButton{440, 76};

// The icon and the background of each switch are handed over separately, so the controller can
// change both to show whether the sound or the music is on. The switches stand 180 to either side
// of the radio.
void AddSwitches(Object& panel, SettingControler& settings) {
    const kit::SwitchParts sound = kit::Switch(panel, "settings/sound", "pause.sound", {-180, 112});
    sound.button.onClick.Connect(settings, &SettingControler::SettingSound);
    settings.btnSound = sound.icon;
    settings.imgSettingSound = sound.background;

    const kit::SwitchParts music = kit::Switch(panel, "settings/music", "pause.music", {180, 112});
    music.button.onClick.Connect(settings, &SettingControler::SettingMusic);
    settings.btnMusic = music.icon;
    settings.imgSettingMusic = music.background;

    kit::Picture(panel, "services/radio", {0, 106}).object().Add<Motion>([](Object& radio, float seconds) {
        // Width and height change by opposite amounts, so the radio squashes and stretches instead
        // of growing: when the wave is at 1 the scale is {0.975, 1.025}.
        const float beat = 0.025f * Motion::Wave(seconds, 0.6f);
        radio.scale = {1 - beat, 1 + beat};
        radio.rotation = 2 * Motion::Wave(seconds, 2.4f);
    });
}

// Down the panel's right side, where they leave no gap while they are hidden.
void AddHiddenButtons(Object& panel, SettingControler& settings) {
    // Half the panel's width of 640 plus 64, so the column stands outside the right edge. It is a
    // fixed number and must change with the panel's width.
    constexpr float kX = 384;
    engine::Button& rate = kit::SideButton(panel, "settings/rate", "icons/star", "settings.rate", {kX, 110});
    rate.onClick.Connect(settings, &SettingControler::RateUs);
    settings.btnRateUs = rate.object();
    // Starts hidden on its own, apart from the button that carries it, so the button can be shown
    // with or without the gem.
    settings.iconGemPlus = kit::Icon(rate.object(), "icons/gem", {34, 32}, 38).object().Hidden();

    engine::Button& restore = kit::SideButton(panel, "settings/restore", "icons/cloud", "settings.restore", {kX, -10});
    restore.onClick.Connect(settings, &SettingControler::Restore);
    settings.btnRestore = restore.object();

    // Unlike the two buttons above, this one gets no click here; the controller receives the
    // button itself and not just its object.
    settings.btnGiftCode = kit::SideButton(panel, "settings/gift", "icons/gift", "gift.title", {kX, -130});
}

}  // namespace

SettingControler& AddSettingsPopup(Object& parent) {
    auto [root, panel, overlay, popup] = kit::PanelPopup(parent, "settings", {640, 544});
    auto& settings = root.Add<SettingControler>();
    panel.At({0, -16});
    AddChefBeside(panel, "idle");
    PerchLark(panel, "sing");
    kit::Ribbon(panel, "settings.title");
    kit::CloseButton(panel, "settings/close").onClick.Connect(settings, &SettingControler::ClosedPopup);

    AddSwitches(panel, settings);
    kit::IconButton(panel, "settings/language", "icons/language", "settings.language", {0, -28}, kit::Tone::Green,
                    kWideButton)
        .button.onClick.Connect(settings, &SettingControler::OnSelectLanguage);
    kit::IconButton(panel, "settings/feedback", "icons/mail", "settings.feedback", {0, -118}, kit::Tone::Blue,
                    kWideButton)
        .button.onClick.Connect(settings, &SettingControler::SendEmail);
    // The label starts empty, and UserIDLabel on the same object is what supplies its words.
    kit::Label(panel, "", {0, -188}, {440, 30}, kit::kBody.Sized(19).Filled(kit::kSoftBrown))
        .object()
        .Add<UserIDLabel>();
    AddHiddenButtons(panel, settings);

    // Added to the same parent and not inside the settings, so that either popup can be shown
    // while the other is hidden. Each side needs the other's root object to switch between them.
    SettingLanguage& languages = AddLanguagePopup(parent);
    languages.ObjSetting = root;
    settings.ObjLanguage = languages.object();
    return settings;
}

}  // namespace dunelark
