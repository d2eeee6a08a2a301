#pragma once

#include <array>
#include <map>
#include <memory>

#include "platform/sound_device.h"

struct Mix_Chunk;

namespace platform {

// The speakers. Effects are decoded and kept until there are too many; a long piece is streamed from its file.
class SdlSound final : public SoundDevice {
public:
    // Without a sound device it says so, and stays silent.
    SdlSound();
    SdlSound(const SdlSound&) = delete;
    ~SdlSound() override;

    Voice Play(const std::string& file, float volume, bool loop) override;
    void Stop(Voice voice) override;
    void SetVolume(Voice voice, float volume) override;
    bool IsPlaying(Voice voice) const override;

private:
    static constexpr int kChannels = 32, kNoChannel = -1;
    struct Stream;

    bool StartStream(Voice voice, const std::string& file, float volume, bool loop);
    void StartEffect(Voice voice, const std::string& file, float volume, bool loop);
    void MakeRoomForEffect();
    bool IsStreaming(Voice voice) const;
    int ChannelOf(Voice voice) const;

    bool open_ = false;
    Voice lastVoice_ = 0;
    std::array<Voice, kChannels> channels_{};
    std::map<std::string, Mix_Chunk*> effects_;
    std::unique_ptr<Stream> stream_;
};

}  // namespace platform
