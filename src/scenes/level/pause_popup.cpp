/*
 * Builds the pause panel and the question asked before quitting, and connects their buttons to
 * PauseGameControll and PopupPause. AddPausePopup puts the controller on the popup's root and
 * gives it the parts it works with, then calls AddQuitQuestion for a second popup under the same
 * parent. The controller reaches that question through `_warning`.
 */
#include "engine/animation/rig.h"
#include "level/pause_game_controll.h"
#include "scenes/kit/kit.h"
#include "scenes/level/level_screens.h"

namespace dunelark {
namespace {

// The question lies exactly over the pause panel.
constexpr Vec2 kPanelSize{640, 520}, kPanelPlace{0, -16};

// Takes the handler as a member pointer, so that continue, quit and replay share the same wiring.
// `exits` lists them in the order of the calls, and a button connected without this function would
// be missing from that list.
void BindExit(const kit::PricedButton& exit, PauseGameControll& pause, void (PauseGameControll::*leave)()) {
    exit.button.dimsWhenOff = false;
    exit.button.onClick.Connect(pause, leave);
    pause.exits.emplace_back(exit.button);
}

PopupPause& AddQuitQuestion(Object& parent) {
    auto [root, panel, overlay, popup] = kit::PanelPopup(parent, "quit", kPanelSize);
    PopupPause& question = root.Add<PopupPause>();
    panel.At(kPanelPlace);
    AddShowpiece(panel, "icons/heart-broken", {0, 84});
    question.txtLevel = kit::Ribbon(panel, "");
    kit::Label(panel, "pause.quit-question", {0, -54}, {520, 84}, kit::kBody);
    // The answers stand exactly where the pause panel has quit and replay: yes at -136 and no at
    // 136, both at a height of -152.
    kit::TextButton(panel, "confirm/yes", "pause.quit", {-136, -152}, kit::Tone::Red)
        .button.onClick.Connect(question, &PopupPause::btnYes);
    kit::TextButton(panel, "confirm/no", "pause.stay", {136, -152})
        .button.onClick.Connect(question, &PopupPause::btnNo);
    return question;
}

}  // namespace

PauseGameControll& AddPausePopup(Object& parent) {
    auto [root, panel, overlay, popup] = kit::PanelPopup(parent, "pause", kPanelSize);
    PauseGameControll& pause = root.Add<PauseGameControll>();
    panel.At(kPanelPlace);
    AddChefBeside(panel, "wave");
    PerchLark(panel, "idle");
    kit::Ribbon(panel, "pause.title");

    const kit::SwitchParts sound = kit::Switch(panel, "pause/sound", "pause.sound", {-180, 100});
    sound.button.onClick.Connect(pause, &PauseGameControll::SettingSound);
    // Only the icon and the background of a switch are handed on; the click goes to the
    // controller, which holds both parts.
    pause.btnSound = sound.icon;
    pause.imgSettingSound = sound.background;
    kit::Picture(panel, "level/tea-break", {0, 104});
    const kit::SwitchParts music = kit::Switch(panel, "pause/music", "pause.music", {180, 100});
    music.button.onClick.Connect(pause, &PauseGameControll::SettingMusic);
    pause.btnMusic = music.icon;
    pause.imgSettingMusic = music.background;

    BindExit(
        kit::IconButton(panel, "pause/continue", "icons/play", "pause.continue", {0, -46}, kit::Tone::Green, {400, 76}),
        pause, &PauseGameControll::ContinusGame);
    BindExit(kit::IconButton(panel, "pause/quit", "icons/home", "pause.quit", {-136, -152}, kit::Tone::Red), pause,
             &PauseGameControll::ClickBackMap);
    BindExit(kit::IconButton(panel, "pause/replay", "icons/replay", "pause.replay", {136, -152}, kit::Tone::Blue),
             pause, &PauseGameControll::ResetGame);

    // The question is a sibling of the pause popup and not its child, so it has a root of its own
    // to show and hide.
    pause._warning = AddQuitQuestion(parent);
    return pause;
}

}  // namespace dunelark
