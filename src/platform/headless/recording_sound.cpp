/*
 * Judges whether a sound is playing by comparing its noted end time with a clock that only
 * PassTime moves.
 */
#include "platform/headless/recording_sound.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <limits>

namespace platform {

SoundDevice::Voice RecordingSound::Play(const std::string& file, float volume, bool loop) {
    // A loop ends at infinity, which no passing of time reaches, so only Stop ends it.
    const double length = loop ? std::numeric_limits<double>::infinity() : LengthOf(file);
    played_.push_back({file, volume, volume, loop, now_ + length});
    return Voice(played_.size()) - 1;
}

void RecordingSound::Stop(Voice voice) {
    if (IsPlaying(voice)) played_[voice].endsAt = now_;
}

void RecordingSound::SetVolume(Voice voice, float volume) {
    if (IsPlaying(voice)) played_[voice].volume = volume;
}

bool RecordingSound::IsPlaying(Voice voice) const {
    return voice >= 0 && voice < Voice(played_.size()) && now_ < played_[voice].endsAt;
}

// The length is kept from the first asking, failure included. A file that cannot be opened keeps
// length 0, so unless looped it is over as it starts.
double RecordingSound::LengthOf(const std::string& file) {
    const auto [entry, isNew] = lengths_.try_emplace(file, 0);
    if (OggVorbis_File ogg; isNew && ov_fopen(file.c_str(), &ogg) == 0) {
        entry->second = ov_time_total(&ogg, -1);
        ov_clear(&ogg);
    }
    return entry->second;
}

}  // namespace platform
