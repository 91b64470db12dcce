/*
 * Runs music and effects on SDL's dummy driver with files written for the test: silent waves that
 * decode, and text under .mp3 names that does not. Nothing is listened to; the tests read the
 * reported state, the current music's name and the failures raised.
 */
#include <gtest/gtest-spi.h>

#include <cstdlib>

#include "Stage.h"
#include "engine/base/Files.h"
#include "engine/services/Audio.h"

namespace {

// A second of silence: 16-bit mono PCM at 8 kHz.
std::string silentWave() {
    constexpr uint32_t kRate = 8000;
    constexpr uint32_t kBytes = kRate * 2;
    std::string wave;
    const auto put = [&](uint32_t value, int bytes) {
        // Low byte first, as RIFF stores numbers: 8000 in four bytes becomes 40 1F 00 00.
        for (int i = 0; i < bytes; ++i) wave.push_back(static_cast<char>(value >> (8 * i)));
    };
    wave += "RIFF";
    // Counts what follows this field: 4 bytes of WAVE, 24 of format chunk and 8 of data header,
    // then the samples.
    put(36 + kBytes, 4);
    wave += "WAVEfmt ";
    for (const auto [value, bytes] :
         {std::pair{16u, 4}, {1u, 2}, {1u, 2}, {kRate, 4}, {kRate * 2, 4}, {2u, 2}, {16u, 2}})
        put(value, bytes);
    wave += "data";
    put(kBytes, 4);
    wave.append(kBytes, '\0');
    return wave;
}

// Sound through a device that plays to nowhere, so that the mixer really runs.
class Sound : public Stage {
protected:
    Sound() {
        // SDL reads this when audio opens, so it has to come before openDevice.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        EXPECT_TRUE(Audio::openDevice());
        EXPECT_TRUE(Files::writeAtomically(tempDir() / "town.wav", silentWave()));
        EXPECT_TRUE(Files::writeAtomically(tempDir() / "battle.wav", silentWave()));
        for (const char* broken : {"broken.mp3", "broken music.mp3"})
            EXPECT_TRUE(Files::writeAtomically(tempDir() / broken, "not a sound at all"));
        Files::setResourceDir(tempDir());
    }
    ~Sound() override { Audio::closeDevice(); }
};

TEST_F(Sound, MusicSwitchesPausesAndStops) {
    Audio::playMusic("town.wav");
    EXPECT_TRUE(Audio::isMusicPlaying());
    Audio::pauseMusic();
    EXPECT_FALSE(Audio::isMusicPlaying());
    Audio::playMusic("battle.wav");
    EXPECT_EQ(Audio::currentMusic(), "battle.wav");
    EXPECT_TRUE(Audio::isMusicPlaying()) << "new music is not held by an earlier pause";
    Audio::stopMusic();
    EXPECT_FALSE(Audio::isMusicPlaying());
    EXPECT_EQ(Audio::currentMusic(), "");
}

TEST_F(Sound, ASoundThatDoesNotDecodeIsReportedOnceAndPlaysInSilence) {
    EXPECT_NONFATAL_FAILURE(Audio::playEffect("broken.mp3"), "broken.mp3");
    EXPECT_NE(Audio::playEffect("broken.mp3"), 0u);
    // Needs a second broken file, since broken.mp3 has already been reported.
    EXPECT_NONFATAL_FAILURE(Audio::playMusic("broken music.mp3"), "broken music.mp3");
    Audio::stopMusic();
}

}  // namespace
