/*
 * Gives sound files names by use and holds the same files in numbered slots, next to the two
 * switches. AudioUtils loads by slot but plays by file name, so a constant is heard only if a slot
 * that gets loaded, or another load call, has its file. The one shared AudioInfo must be filled by
 * initAudio before its slots are read.
 */
#pragma once

#include <array>
#include <string_view>

// The sound files by what they are heard for.
namespace Sound {

// Music.
inline constexpr const char* kTownMusic = "sx01.mp3";
inline constexpr const char* kBattleMusic = "sx02.mp3";
// Fills slots 4 and 5: the first is loaded as music, the second as an effect.
inline constexpr const char* kBattleLoadingMusic = "yx65.mp3";

// Interface.
inline constexpr const char* kClick = "yx94.mp3";
inline constexpr const char* kClose = "yx95.mp3";
inline constexpr const char* kReward = "yx126.mp3";
inline constexpr const char* kRefused = "yx11.mp3";

// Town.
inline constexpr const char* kTrained = "yx05.mp3";
inline constexpr const char* kCollectSilver = "yx06.mp3";
inline constexpr const char* kCollectFood = "yx07.mp3";
inline constexpr const char* kCollectYuanbao = "yx08.mp3";
inline constexpr const char* kBuildingMoved = "yx10.mp3";
inline constexpr const char* kReload = "yx13.mp3";
inline constexpr const char* kSwitchAim = "yx14.mp3";
inline constexpr const char* kAmmunitionFull = "yx15.mp3";
inline constexpr const char* kWorkStarted = "yx16.mp3";
inline constexpr const char* kWorkFinished = "yx17.mp3";
inline constexpr const char* kFinishNow = "yx18.mp3";

// Battle.
inline constexpr const char* kDeploy = "yx86.mp3";
inline constexpr const char* kStar = "yx68.mp3";
inline constexpr const char* kVictory = "yx69.mp3";
inline constexpr const char* kDefeat = "yx70.mp3";
inline constexpr const char* kLootSilver = "yx72.mp3";
inline constexpr const char* kLootFood = "yx73.mp3";
// Fills slots 32 and 44. Only 44 lies in a loaded range, which is enough because effects are kept
// by file name.
inline constexpr const char* kBuildingHit = "yx74.mp3";
inline constexpr const char* kExplosion = "yx77.mp3";

// Towers and traps.
inline constexpr const char* kTrapAppears = "yx75.mp3";
inline constexpr const char* kTrapTriggered = "yx76.mp3";
inline constexpr const char* kLightning = "yx79.mp3";
inline constexpr const char* kCannonShot = "yx80.mp3";
inline constexpr const char* kShellLaunched = "yx81.mp3";
inline constexpr const char* kRocketBurst = "yx82.mp3";
inline constexpr const char* kCrossbowShot = "yx83.mp3";

// Soldiers' attacks.
inline constexpr const char* kKniferAttack = "yx87DBgongji.mp3";
inline constexpr const char* kChampionAttack = "yx108.mp3";
inline constexpr const char* kShooterAttack = "yx84.mp3";
inline constexpr const char* kThieferAttack = "yx87ZBgongji.mp3";
inline constexpr const char* kShockMachineAttack = "yx121.mp3";
inline constexpr const char* kFlyBoomAttack = "yx87FYgongji.mp3";
inline constexpr const char* kTaoistAttack = "yx128.mp3";
inline constexpr const char* kDanceLadyHeal = "yx91WNgongji.mp3";
inline constexpr const char* kImortalAttack = "yx129.mp3";
inline constexpr const char* kPikkaAttack = "yx87HBQgongji.mp3";

// Spells.
inline constexpr const char* kHealingSpell = "yx118.mp3";
inline constexpr const char* kFogSpell = "yx119.mp3";
inline constexpr const char* kDivineSoldiersSpell = "yx92.mp3";
inline constexpr const char* kRockBlast = "yx127.mp3";

}  // namespace Sound

// The player's two audio switches and the catalogue of sound files.
class AudioInfo {
public:
    // One more than the last slot, 76. The ranges in AudioUtils must stay below it.
    static constexpr int kSlotCount = 77;

    static AudioInfo* getInstance();

    void initAudio();

    // Both switches start off, so nothing plays until AudioUtils::init turns them on.
    bool m_musicOn = false;
    bool m_soundOn = false;
    // Empty views until initAudio has run. Afterwards they point at string literals, which live as
    // long as the program.
    std::array<std::string_view, kSlotCount> m_slots;
};
