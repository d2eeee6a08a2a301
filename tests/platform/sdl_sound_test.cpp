/*
 * Plays generated WAV files through SdlSound, once with SDL's dummy driver and once with a driver
 * name that gives no device, and asks by voice number what is playing. The variable is set before
 * each SdlSound is made, since SDL reads it when audio starts.
 */
#include "platform/sdl/sdl_sound.h"

#include <thread>

#include "support/harness.h"

namespace {

// Mono, 8 bits, 8000 samples a second.
std::string Silence(double seconds) {
    // Copies the bytes in memory order, which yields WAV's little-endian fields on a little-endian
    // machine. For 0.05 seconds there are 400 samples and the RIFF size is 436, as 36 header bytes
    // follow that field.
    const auto number = [](std::uint32_t value) { return std::string(reinterpret_cast<char*>(&value), 4); };
    const auto samples = std::uint32_t(seconds * 8000);
    return "RIFF" + number(samples + 36) + "WAVEfmt " + number(16) + number(0x10001) + number(8000) + number(8000) +
           number(0x80001) + "data" + number(samples) + std::string(samples, '\x80');
}

TEST(Speakers, PlayEffectsAndLongPiecesSideBySide) {
    const support::TempFolder folder;
    support::WriteFile(folder / "short.wav", Silence(0.05));
    support::WriteFile(folder / "long.wav", Silence(30));
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform::SdlSound sound;
    const int streamed = sound.Play(folder / "long.wav", 1, false), second = sound.Play(folder / "long.wav", 1, false);
    const int looped = sound.Play(folder / "short.wav", 1, true), once = sound.Play(folder / "short.wav", 1, false);
    for (int waits = 0; waits < 500 && sound.IsPlaying(once); ++waits) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(sound.IsPlaying(once));

    const int successor = sound.Play(folder / "short.wav", 1, true);
    // This voice has already ended, so stopping it must not silence the successor started since.
    sound.Stop(once);
    for (const int voice : {streamed, second, looped, successor}) {
        EXPECT_TRUE(sound.IsPlaying(voice)) << voice;
        sound.Stop(voice);
        EXPECT_FALSE(sound.IsPlaying(voice)) << voice;
    }
}

TEST(Speakers, WithoutADeviceStaySilent) {
    const support::TempFolder folder;
    support::WriteFile(folder / "short.wav", Silence(1));
    setenv("SDL_AUDIODRIVER", "none", 1);
    platform::SdlSound sound;
    // Looped, so that IsPlaying cannot be false merely because the sound ran out.
    const int voice = sound.Play(folder / "short.wav", 1, true);
    sound.SetVolume(voice, 0.5f);
    EXPECT_FALSE(sound.IsPlaying(voice));
    sound.Stop(voice);
}

}  // namespace
