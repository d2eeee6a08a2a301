/*
 * Plays the game's sounds through one instance that outlives its scene, and decides when the two
 * mixer groups are heard. The stored switches hold what the player wants, while the group levels
 * hold what sounds now. SilenceMusic, SilenceEffects and an application pause lower the levels
 * without touching the switches, and InitSound brings the levels back in line with them. A pause
 * also records what it found, and the resume uses that record once.
 */
#include "core/audio_manage.h"

#include <utility>

#include "core/game_test_setting.h"
#include "core/user_data_utils.h"
#include "engine/application.h"
#include "engine/audio/audio.h"
#include "engine/text/localization.h"
#include "engine/time/time.h"

namespace dunelark {

namespace Prefs = engine::Prefs;
namespace Time = engine::Time;

namespace {

constexpr float kOnDecibels = 0, kOffDecibels = -80;

void SwitchGroup(const char* group, bool on) {
    engine::AudioMixer::SetDecibels(group, on ? kOnDecibels : kOffDecibels);
}

// The comparison is exact, so a group at any level other than 0 decibels counts as off, and a
// resume would not turn it on again.
bool IsGroupOn(const char* group) {
    return engine::AudioMixer::Decibels(group) == kOnDecibels;
}

// Mutes the source as well as the group. Silencing and pausing move only the group, so the
// source's own mute follows the player's switch.
void SwitchMusic(bool on) {
    SwitchGroup(AudioManage::kMusicGroup, on);
    if (AudioManage::instance) AudioManage::instance->Music->SetMuted(!on);
}

void SwitchEffects(bool on) {
    SwitchGroup(AudioManage::kSoundGroup, on);
    if (AudioManage::instance) AudioManage::instance->_sound->SetMuted(!on);
}

// A new version of the game forgets which version of the database the last one had.
void NoteVersion() {
    const std::string& version = engine::Application::System().version;
    // A stored version found anywhere inside the running one counts as the same: a stored 1.2
    // matches 1.2.5, but a stored 1.2.5 does not match 1.2.
    if (Prefs::HasKey(keys::kCurrentVersion) && version.find(Prefs::GetString(keys::kCurrentVersion)) != version.npos)
        return;
    Prefs::DeleteKey(keys::kVersionDB);
    Prefs::SetString(keys::kCurrentVersion, version);
}

// What would call the player back after so many days away. Testers get one a minute instead.
void OfferReminders() {
    constexpr struct {
        const char* term;
        int day;
    } kReminders[] = {{"Push1", 1},  {"Push2", 3},  {"Push3", 5}, {"Push4", 7},
                      {"Push5", 14}, {"Push6", 21}, {"Push6", 30}};

    const bool testing = GameTestSetting::isUnlockAll;
    const double dayLength = testing ? engine::DateTime::kMinute : engine::DateTime::kDay;
    int number = 0;
    for (const auto& reminder : kReminders) {
        // The number gives both the delay and the last argument. The final entry comes after 30
        // days for a player, and after 7 minutes for a tester.
        const int day = testing ? ++number : reminder.day;
        GameTestSetting::showLocalNotification(engine::Localization::Translate(reminder.term), float(day * dayLength),
                                               day);
    }
}

}  // namespace

void AudioManage::OnEnable() {
    NoteVersion();
}

void AudioManage::Start() {
    if (instance) {
        // A second copy removes its own object but still runs InitSound below, which is static and
        // works on the first copy through instance.
        object().Destroy();
    } else {
        instance = this;
        object().KeepAcrossScenes();
    }
    InitSound();
}

void AudioManage::SettingMusic(bool isPlay) {
    PlayerPrefsX::SetBool(keys::kMusicVol, isPlay);
    SwitchMusic(isPlay);
}

void AudioManage::SettingSound(bool isPlay) {
    PlayerPrefsX::SetBool(keys::kSoundVol, isPlay);
    SwitchEffects(isPlay);
}

bool AudioManage::IsMusicOn() {
    return PlayerPrefsX::GetBool(keys::kMusicVol, true);
}

bool AudioManage::IsSoundOn() {
    return PlayerPrefsX::GetBool(keys::kSoundVol, true);
}

void AudioManage::InitSound() {
    // The switches are applied first, because HoldGroups reads the levels they leave to decide
    // what the resume turns on again.
    SwitchMusic(IsMusicOn());
    SwitchEffects(IsSoundOn());
    // A scene that finishes loading while the game is put away must not start it sounding.
    if (instance && engine::Application::IsPaused()) instance->HoldGroups();
}

void AudioManage::SilenceMusic() {
    SwitchGroup(kMusicGroup, false);
    // Clears the pause's record too, so that a silence asked for during a pause is not undone by
    // the resume.
    if (instance) instance->checkOpenMusic = false;
}

void AudioManage::SilenceEffects() {
    SwitchGroup(kSoundGroup, false);
    if (instance) instance->checkOpenSound = false;
}

void AudioManage::PlayMusic(const std::string& clip, bool loop) {
    if (!instance) return;
    instance->Music->clip = clip;
    instance->Music->loop = loop;
    instance->Music->Play();
}

void AudioManage::StopMusic() {
    if (instance) instance->Music->Stop();
}

void AudioManage::RestartMusic() {
    if (instance) instance->Music->Play();
}

void AudioManage::AudioClick(const std::string& clip) {
    if (instance) instance->_sound->PlayOneShot(clip);
}

void AudioManage::Announce(const std::string& clip) {
    // The announcer is in neither group, so lowering the groups does not reach it, and the switch
    // and the pause have to be asked here. A clip refused now is dropped, not kept for later.
    if (instance && instance->announcer && IsSoundOn() && !engine::Application::IsPaused())
        instance->announcer->PlayOneShot(clip);
}

void AudioManage::PlayClip(const std::string& clip) {
    if (!instance) return;
    instance->_sound->clip = clip;
    instance->_sound->Play();
}

void AudioManage::stopSound() {
    if (instance) instance->_sound->Stop();
}

void AudioManage::OnApplicationPause(bool paused) {
    if (paused) {
        Suspend();
    } else {
        Resume();
    }
}

void AudioManage::HoldGroups() {
    // The levels must be read before they are lowered. A second call with nothing in between would
    // find both groups off and forget that they had been on.
    checkOpenMusic = IsGroupOn(kMusicGroup);
    checkOpenSound = IsGroupOn(kSoundGroup);
    SwitchGroup(kMusicGroup, false);
    SwitchGroup(kSoundGroup, false);
}

void AudioManage::Suspend() {
    HoldGroups();
    // True means that time was not running at its normal scale of 1, in which case the pause
    // leaves the scale alone.
    checkTimeScale = Time::Scale() != 1;
    if (!checkTimeScale) Time::SetScale(0);
    OfferReminders();
}

void AudioManage::Resume() {
    // Each record is cleared as it is read. A resume with no pause before it therefore turns no
    // group on.
    const bool hadMusic = std::exchange(checkOpenMusic, false);
    const bool hadSound = std::exchange(checkOpenSound, false);
    // Someone else had stopped time, and it is for them to start it again.
    if (std::exchange(checkTimeScale, false)) return Time::SetScale(0);

    Time::SetScale(1);
    // A group comes back only if it was on before the pause and its switch is still on, so a
    // level's own silence outlasts the pause.
    if (hadMusic && IsMusicOn()) SwitchGroup(kMusicGroup, true);
    if (hadSound && IsSoundOn()) SwitchGroup(kSoundGroup, true);
    onResumed();
}

void GameTestSetting::StopAllAudio() {
    AudioManage::SilenceMusic();
    AudioManage::SilenceEffects();
}

void GameTestSetting::PlayAllAudio() {
    // Both flags are read afresh from the stored switches even when there is no instance to play
    // anything.
    isEnableMusic = AudioManage::IsMusicOn();
    isEnableSound = AudioManage::IsSoundOn();
    if (AudioManage::instance) AudioManage::InitSound();
}

}  // namespace dunelark
