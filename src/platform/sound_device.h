#pragma once

#include <string>

namespace platform {

// Plays sound files. Without a real device it accepts everything and stays silent.
class SoundDevice {
public:
    using Voice = int;

    virtual ~SoundDevice() = default;

    // Volumes run from 0 to 1. A voice's number is never used again.
    virtual Voice Play(const std::string& file, float volume, bool loop) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual bool IsPlaying(Voice voice) const = 0;
};

}  // namespace platform
