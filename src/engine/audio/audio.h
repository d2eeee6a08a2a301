#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

// A sound by its path under assets/audio, without the ending: "effects/coin". An empty one is silence.
using AudioClip = std::string;

// The volumes of the groups that sources play in, in decibels: 0 is as recorded, -80 is silent.
namespace AudioMixer {

void SetDecibels(std::string_view group, float decibels);
float Decibels(std::string_view group);
// Over all groups, from 0 to 1.
void SetListenerVolume(float volume);
float ListenerVolume();

}  // namespace AudioMixer

// Plays one clip at a time, and any number of one-shots over it. It falls silent when its object is deactivated.
class AudioSource : public Component {
public:
    explicit AudioSource(std::string_view mixerGroup) : group_(mixerGroup) {}

    AudioClip clip;
    bool loop = false;

    void Play();  // `clip`, from its beginning
    void PlayOneShot(const AudioClip& oneShot);
    void Stop();  // the one-shots too
    bool IsPlaying() const;

    void SetMuted(bool muted);
    bool IsMuted() const { return muted_; }
    void SetVolume(float volume);

    // Passes the source's, its group's and the listener's volume on to what is sounding.
    void ApplyVolume();

protected:
    void Awake() override;
    void OnDisable() override { Stop(); }

private:
    int StartVoice(const AudioClip& sound, bool looping);
    float Gain() const;

    std::string group_;
    float volume_ = 1;
    bool muted_ = false;
    int clipVoice_ = -1;
    std::vector<int> voices_;
};

}  // namespace engine
