/*
 * Plays files through SDL_mixer, either streamed as the mixer's single music or decoded whole onto
 * a channel. Play numbers the sound and tries the stream first, then a channel. The number is kept
 * in stream_ or channels_, where Stop, SetVolume and IsPlaying look it up. Neither is cleared when
 * a sound ends by itself, so the lookups also ask the mixer whether it still plays.
 */
#include "platform/sdl/sdl_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace platform {
namespace {

constexpr int kSampleRate = 44100, kBufferSamples = 1024;
constexpr std::uintmax_t kLargestEffectFile = 120'000;
constexpr std::size_t kEffectBudget = 3'500'000;  // in bytes, decoded

int MixerVolume(float volume) {
    return int(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

bool IsLong(const std::string& file) {
    std::error_code error;
    // On failure file_size returns the largest value there is, which would pass for long; the
    // error check sends a missing file on to StartEffect, which reports it.
    return std::filesystem::file_size(file, error) > kLargestEffectFile && !error;
}

bool IsSounding(const Mix_Chunk* chunk) {
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
        if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) return true;
    }
    return false;
}

}  // namespace

struct SdlSound::Stream {
    Voice voice;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music;
};

SdlSound::SdlSound() : open_(Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0) {
    if (open_) {
        Mix_AllocateChannels(kChannels);
    } else {
        fmt::print(stderr, "No sound device ({}): the game runs silent\n", Mix_GetError());
    }
}

SdlSound::~SdlSound() {
    if (!open_) return;
    // Music and chunks must be freed while the mixer is open; left to its member's destructor, the
    // stream would go too late.
    stream_.reset();
    for (const auto& [file, chunk] : effects_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SoundDevice::Voice SdlSound::Play(const std::string& file, float volume, bool loop) {
    const Voice voice = ++lastVoice_;
    if (open_ && !StartStream(voice, file, volume, loop)) StartEffect(voice, file, volume, loop);
    return voice;
}

// The mixer has one stream. A second long piece at the same time is decoded like an effect.
bool SdlSound::StartStream(Voice voice, const std::string& file, float volume, bool loop) {
    if (effects_.contains(file) || Mix_PlayingMusic() || !IsLong(file)) return false;
    stream_ = std::make_unique<Stream>(Stream{voice, {Mix_LoadMUS(file.c_str()), Mix_FreeMusic}});
    Mix_VolumeMusic(MixerVolume(volume));
    // A file that cannot be loaded or started as music gives false, and Play then tries it as an
    // effect.
    return Mix_PlayMusic(stream_->music.get(), loop ? -1 : 0) == 0;
}

void SdlSound::StartEffect(Voice voice, const std::string& file, float volume, bool loop) {
    // Room is made before loading: a fresh chunk is not sounding yet and could be thrown out at
    // once.
    if (!effects_.contains(file)) MakeRoomForEffect();
    const auto [effect, isNew] = effects_.try_emplace(file);
    // A failed load stays in the map as null, so it is reported once and not tried again.
    if (isNew) effect->second = Mix_LoadWAV(file.c_str());
    if (isNew && !effect->second) fmt::print(stderr, "{} cannot be played: {}\n", file, Mix_GetError());
    const int channel = Mix_GroupAvailable(-1);
    if (!effect->second || channel == kNoChannel) return;
    channels_[channel] = voice;
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, effect->second, loop ? -1 : 0);
}

void SdlSound::MakeRoomForEffect() {
    std::size_t bytes = 0;
    for (const auto& [file, chunk] : effects_) bytes += chunk ? chunk->alen : 0;
    if (bytes <= kEffectBudget) return;
    // All idle chunks go, not just enough to fit. Sounding ones stay, since freeing a chunk halts
    // its channel.
    std::erase_if(effects_, [](const auto& effect) {
        const bool idle = effect.second && !IsSounding(effect.second);
        if (idle) Mix_FreeChunk(effect.second);
        return idle;
    });
}

void SdlSound::Stop(Voice voice) {
    if (IsStreaming(voice)) stream_.reset();
    if (const int channel = ChannelOf(voice); channel != kNoChannel) Mix_HaltChannel(channel);
}

void SdlSound::SetVolume(Voice voice, float volume) {
    if (IsStreaming(voice)) Mix_VolumeMusic(MixerVolume(volume));
    if (const int channel = ChannelOf(voice); channel != kNoChannel) Mix_Volume(channel, MixerVolume(volume));
}

bool SdlSound::IsPlaying(Voice voice) const {
    return IsStreaming(voice) || ChannelOf(voice) != kNoChannel;
}

bool SdlSound::IsStreaming(Voice voice) const {
    return stream_ && stream_->voice == voice && Mix_PlayingMusic();
}

int SdlSound::ChannelOf(Voice voice) const {
    // An unknown voice gives index 32, which the range check rejects before the mixer is asked.
    const int channel = int(std::ranges::find(channels_, voice) - channels_.begin());
    return open_ && channel < kChannels && Mix_Playing(channel) ? channel : kNoChannel;
}

}  // namespace platform
