#pragma once

#include <span>
#include <string_view>

#include "pub/AudioInfo.h"

// Plays the game's sounds and music while their switches are on. Only what was loaded plays. Engine thread.
namespace AudioUtils {

// Switches sound and music on and loads the three sets below, on the first call only.
void init();
void init4Fight();
void init4Buildcp();
void init4UI();
void initWithSounds(std::span<const std::string_view> files);
void loadSound(std::string_view file);
void initWithBgMusic(std::string_view file);

// One file sounds at most every 100 ms, however many units ask for it.
void playSound(std::string_view file);
void playBuildingPlaced(int code);
void playBuildingCicked(int code);

void playBgMusic(std::string_view file);
void stopBgMusic();

void setSoundStates(bool on);
// Switching on starts the town's music; switching off stops whatever plays.
void setBgMusicStates(bool on);
void releaseAll();

}  // namespace AudioUtils
