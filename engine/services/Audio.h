#pragma once

#include <string>
#include <string_view>
#include <vector>

// Music and sound effects by resource name. Until a device is opened, or without one, all of it works in silence.
namespace engine::Audio {

// For hosts. False when the machine has no sound device.
bool openDevice();
void closeDevice();

void preloadMusic(std::string_view name);
void playMusic(std::string_view name, bool loops = true);
void pauseMusic();
void resumeMusic();
void stopMusic();
bool isMusicPlaying();
// The music that is playing or paused; empty when there is none.
std::string currentMusic();
void setMusicVolume(float volume);  // 0 to 1

using EffectId = unsigned;  // never 0
void preloadEffect(std::string_view name);
void unloadEffect(std::string_view name);
EffectId playEffect(std::string_view name, bool loops = false);
void pauseEffect(EffectId id);
void resumeEffect(EffectId id);
void stopEffect(EffectId id);
void pauseAllEffects();
void resumeAllEffects();
void stopAllEffects();
void setEffectsVolume(float volume);
// The names of the latest effects played, oldest first.
const std::vector<std::string>& recentEffects();

}  // namespace engine::Audio
