/*
 * Passes calls on to the engine's audio and drops an effect that is asked for again too soon. The
 * state for this sits in the caller's Soundt, so each loaded effect is guarded on its own.
 */
#include "pub/AudioManagert.h"

#include "data/Vars.h"
#include "engine/services/Audio.h"
#include "pub/Util.h"

namespace AudioManagert {

constexpr int kRepeatGuardMs = 100;
// A row of walls reports every one of its pieces.
constexpr int kRowRepeatGuardMs = 200;

void preLoadBgMusic(const Musict& music) {
    if (Audio::isMusicPlaying()) Audio::stopMusic();
    Audio::preloadMusic(music.file);
}

void preLoadSound(const Soundt& sound) {
    Audio::preloadEffect(sound.file);
}

void playMusic(const Musict& music, bool loop) {
    Audio::playMusic(music.file, loop);
}

void playSound(Soundt& sound, bool loop) {
    const int guard = Vars::getInstance()->m_unions.size() >= 2 ? kRowRepeatGuardMs : kRepeatGuardMs;
    // An effect without a play id is not held back. With a gap of 100 ms, a play at 1000 drops a
    // request at 1080 and lets one at 1100 through. A dropped request leaves the time alone, so
    // steady requests still sound.
    if (sound.effectId != 0 && Util::millisecondsSince(sound.lastPlayTime) < guard) return;
    sound.effectId = Audio::playEffect(sound.file, loop);
    sound.lastPlayTime = Util::millisecondNow();
}

void pauseMusic() {
    Audio::pauseMusic();
}

void resumeMusic() {
    Audio::resumeMusic();
}

void stopMusic() {
    Audio::stopMusic();
}

void pauseSound(const Soundt& sound) {
    Audio::pauseEffect(sound.effectId);
}

void stopSound(const Soundt& sound) {
    Audio::stopEffect(sound.effectId);
}

void stopAllSound() {
    Audio::stopAllEffects();
}

void end() {
    Audio::closeDevice();
}

}  // namespace AudioManagert
