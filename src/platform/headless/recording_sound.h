#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/sound_device.h"

namespace platform {

// Writes down every sound instead of playing it. Each lasts as long as its file would.
class RecordingSound final : public SoundDevice {
public:
    struct Sound {
        std::string file;
        float startVolume, volume;
        bool loop;
        double endsAt;
    };

    // Since the start, in order. A voice is a place in this list.
    const std::vector<Sound>& Played() const { return played_; }
    void PassTime(double seconds) { now_ += seconds; }

    Voice Play(const std::string& file, float volume, bool loop) override;
    void Stop(Voice voice) override;
    void SetVolume(Voice voice, float volume) override;
    bool IsPlaying(Voice voice) const override;

private:
    double LengthOf(const std::string& file);

    std::vector<Sound> played_;
    std::map<std::string, double> lengths_;
    double now_ = 0;
};

}  // namespace platform
