#pragma once

#include <string>

// The engine's audio calls on one loaded effect or music, with the guard against repeats.
namespace AudioManagert {

struct Soundt {
    std::string file;
    unsigned effectId = 0;  // of its last play
    int lastPlayTime = -1;  // milliseconds
};

struct Musict {
    std::string file;
};

// Stops the music that is playing.
void preLoadBgMusic(const Musict& music);
void preLoadSound(const Soundt& sound);
void playMusic(const Musict& music, bool loop);
void playSound(Soundt& sound, bool loop);
void pauseMusic();
void resumeMusic();
void stopMusic();
void pauseSound(const Soundt& sound);
void stopSound(const Soundt& sound);
void stopAllSound();
void end();

}  // namespace AudioManagert
