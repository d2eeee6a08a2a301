#pragma once

#include <string>

#include "core/sounds.h"
#include "engine/fwd.h"
#include "engine/signal.h"

namespace dunelark {

// The game's one sound player. It comes with the start scene and stays; without it, playing does nothing.
// It also silences the game and stops game time while the application is paused.
class AudioManage : public engine::Component {
public:
    // The mixer's two groups.
    static constexpr const char* kMusicGroup = "MusicVol";
    static constexpr const char* kSoundGroup = "SoundVol";

    static inline Ref<AudioManage> instance;
    // Game time runs again after an application pause. The map joins this to catch up with the wall clock.
    static inline engine::Signal<> onResumed;

    Ref<engine::AudioSource> _sound, Music;
    Ref<engine::AudioSource> announcer;  // in neither group; may be empty

    // The player's switches, stored and applied.
    static void SettingMusic(bool isPlay);
    static void SettingSound(bool isPlay);
    static bool IsMusicOn();
    static bool IsSoundOn();
    static void InitSound();
    // Until InitSound, whatever the switches say.
    static void SilenceMusic();
    static void SilenceEffects();

    static void PlayMusic(const std::string& clip, bool loop = true);
    static void StopMusic();
    static void RestartMusic();  // the tune that played last

    // Effects that play over whatever is sounding.
    static void AudioClick(const std::string& clip);
    static void PlaySoundTrash() { AudioClick(sounds::kTrash); }
    static void PlayButtonClick() { AudioClick(sounds::kClick); }
    static void PlayLoadingSound() { AudioClick(sounds::kWhoosh); }
    static void PlayButtonClose() { AudioClick(sounds::kWhoosh); }
    static void PlayIapSound() { AudioClick(sounds::kPurchase); }
    static void PlayFoodSound() { AudioClick(sounds::kFood); }
    static void PlayCameraSound() { AudioClick(sounds::kCamera); }
    static void PlayOrderFinishSound() { AudioClick(sounds::kServed); }
    static void PlayTimeClockSound() { AudioClick(sounds::kTicking); }
    static void PlayTimeUpSound() { AudioClick(sounds::kTimeUp); }
    static void PlayLevelStartSound() { AudioClick(sounds::kLevelStart); }
    static void PlayReadingBookSound() { AudioClick(sounds::kPage); }
    static void PlayCharHappySound() { AudioClick(sounds::kChefHappy); }
    static void PlayCombo3Sound() { AudioClick(sounds::kCombo3); }
    static void PlayCombo4Sound() { AudioClick(sounds::kCombo4); }
    static void PlayCombo5Sound() { AudioClick(sounds::kCombo5); }
    static void PlaySoundSlide() {}  // popups slide in silence

    // Effects for the moments at which a level hushes both groups. Only the player's switch silences them.
    static void Announce(const std::string& clip);
    static void PlayGoalSound() { Announce(sounds::kGoal); }
    static void PlayLoseSound() { Announce(sounds::kLose); }
    static void PlayShowError() { Announce(sounds::kError); }
    static void PalySoundOpen2nd() { Announce(sounds::kSecondChance); }

    // Effects that take each other's place.
    static void PlayClip(const std::string& clip);
    static void PlayCongrat() { PlayClip(sounds::kCongratulation); }
    static void PlayCookDone() { PlayClip(sounds::kCookDone); }
    static void PlayGetCoins() { PlayClip(sounds::kCoins); }
    static void PlayUpgrade() { PlayClip(sounds::kUpgrade); }
    static void PlayCharwin() { PlayClip(sounds::kChefWin); }
    static void PlayShowBubble() { PlayClip(sounds::kBubble); }
    static void PlayCollectCream() { PlayClip(sounds::kCupcakes); }
    static void PlayAddMeat() { PlayClip(sounds::kAddMeat); }
    static void PlayAddSauce() { PlayClip(sounds::kAddSauce); }
    static void PlayAddTomato() { PlayClip(sounds::kAddTomato); }
    static void PlayMeatBurn() { PlayClip(sounds::kMeatBurn); }
    static void PlayMeatFinish() { PlayClip(sounds::kMeatFinish); }
    static void PlayDrinkStart() { PlayClip(sounds::kDrinkStart); }
    static void PlayDrinkFinish() { PlayClip(sounds::kDrinkFinish); }
    static void PlayDrinking() { PlayClip(sounds::kDrinking); }
    static void PlayFryBegin() { PlayClip(sounds::kFryBegin); }
    static void PlayFryEnd() { PlayClip(sounds::kFryEnd); }
    static void PlayFryWork() { PlayClip(sounds::kFryWork); }
    static void PlayClickDrink() { PlayClip(sounds::kClickDrink); }
    static void PlayMeatBegin() { PlayClip(sounds::kMeatBegin); }
    static void PlayMeatDone() { PlayClip(sounds::kMeatDone); }

    static void stopSound();

protected:
    void OnEnable() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    void HoldGroups();
    void Suspend();
    void Resume();

    // What the application pause found, and so what its end has to undo.
    bool checkTimeScale = false, checkOpenMusic = false, checkOpenSound = false;
};

}  // namespace dunelark
