/*
 * Plays sounds as numbered device voices and keeps their loudness in step with three volumes: the
 * source's own, its group's and the listener's. A change to either shared volume goes through the
 * list of sources that have woken, and each passes its new gain to the voices it started.
 */
#include "engine/audio/audio.h"

#include <cmath>
#include <map>

#include "engine/application.h"
#include "engine/resources/resources.h"
#include "platform/sound_device.h"

namespace engine {

namespace {

constexpr float kSilentDecibels = -80;

std::map<std::string, float, std::less<>> groupDecibels;
float listenerVolume = 1;
std::vector<Ref<AudioSource>> sources;

platform::SoundDevice& Device() {
    return Application::Platform().sound();
}

void ApplyAllVolumes() {
    for (const Ref<AudioSource>& source : sources) {
        if (source) source->ApplyVolume();
    }
}

}  // namespace

namespace AudioMixer {

void SetDecibels(std::string_view group, float decibels) {
    groupDecibels[std::string(group)] = decibels;
    ApplyAllVolumes();
}

float Decibels(std::string_view group) {
    const auto found = groupDecibels.find(group);
    return found == groupDecibels.end() ? 0 : found->second;
}

void SetListenerVolume(float volume) {
    listenerVolume = volume;
    ApplyAllVolumes();
}

float ListenerVolume() {
    return listenerVolume;
}

}  // namespace AudioMixer

void AudioSource::Awake() {
    // Sources that no longer exist have become empty Refs; dropping them here keeps the list from
    // growing without end.
    std::erase(sources, Ref<AudioSource>{});
    sources.emplace_back(this);
}

void AudioSource::Play() {
    // Stops just the clip's own voice; one-shots play on.
    if (clipVoice_ >= 0) Device().Stop(clipVoice_);
    clipVoice_ = StartVoice(clip, loop);
}

void AudioSource::PlayOneShot(const AudioClip& oneShot) {
    StartVoice(oneShot, false);
}

void AudioSource::Stop() {
    for (int voice : std::exchange(voices_, {})) Device().Stop(voice);
    clipVoice_ = -1;
}

bool AudioSource::IsPlaying() const {
    return clipVoice_ >= 0 && Device().IsPlaying(clipVoice_);
}

void AudioSource::SetMuted(bool muted) {
    muted_ = muted;
    ApplyVolume();
}

void AudioSource::SetVolume(float volume) {
    volume_ = volume;
    ApplyVolume();
}

void AudioSource::ApplyVolume() {
    for (int voice : voices_) Device().SetVolume(voice, Gain());
}

int AudioSource::StartVoice(const AudioClip& sound, bool looping) {
    // Without a sound, an active object or a file there is no voice, and -1 says so.
    if (sound.empty() || !IsActive()) return -1;
    const std::optional<std::string> file = Resources::FindFile("audio/" + sound + ".ogg");
    if (!file) return -1;
    std::erase_if(voices_, [](int voice) { return !Device().IsPlaying(voice); });
    return voices_.emplace_back(Device().Play(*file, Gain(), looping));
}

float AudioSource::Gain() const {
    const float decibels = AudioMixer::Decibels(group_);
    // Each 20 decibels are a factor of 10: -20 with volume 0.5 and listener 1 gives 0.05. At -80
    // the factor would be 0.0001, but the gain is cut to 0.
    return muted_ || decibels <= kSilentDecibels ? 0 : volume_ * listenerVolume * std::pow(10.0f, decibels / 20);
}

}  // namespace engine
