/*
 * Fills the numbered list of sound files from the named constants and a few plain file names.
 * AudioUtils picks its loading sets from this list by slot number.
 */
#include "pub/AudioInfo.h"

AudioInfo* AudioInfo::getInstance() {
    static AudioInfo instance;
    return &instance;
}

// Positions matter, because AudioUtils loads fixed slot ranges. An entry inserted near the top
// would push kClick from slot 59 to 60, which is loaded as music. A file may fill several slots,
// as kExplosion does at 28, 29 and 41.
void AudioInfo::initAudio() {
    using namespace Sound;
    // clang-format off
    m_slots = {
        /*  0 */ kTownMusic, kDeploy, kTrained, kBattleMusic, kBattleLoadingMusic,
        /*  5 */ kBattleLoadingMusic, kVictory, kDefeat, "yx71.mp3", kStar,
        /* 10 */ "yx88DBsiwang.mp3", kKniferAttack, "yx130.mp3", kShooterAttack, "yx133.mp3",
        /* 15 */ kImortalAttack, "yx132.mp3", kDanceLadyHeal, "yx88HBQsiwang.mp3", kPikkaAttack,
        /* 20 */ "yx88DSsiwang.mp3", kTaoistAttack, "yx122.mp3", kShockMachineAttack, "yx131.mp3",
        /* 25 */ kThieferAttack, "yx88FYsiwang.mp3", kFlyBoomAttack, kExplosion, kExplosion,
        /* 30 */ "yx109.mp3", kChampionAttack, kBuildingHit, kLightning, "yx78.mp3",
        /* 35 */ kCannonShot, kShellLaunched, kRocketBurst, kCrossbowShot, kTrapTriggered,
        /* 40 */ kTrapAppears, kExplosion, kBuildingMoved, kRefused, kBuildingHit,
        /* 45 */ kLootSilver, kLootFood, kWorkStarted, kWorkFinished, kFinishNow,
        /* 50 */ "yx12.mp3", "yx09.mp3", kSwitchAim, kReload, kAmmunitionFull,
        /* 55 */ kCollectSilver, kCollectFood, kCollectYuanbao, kClose, kClick,
        /* 60 */ "yx01.mp3", "yx123.mp3", "yx124.mp3", kReward, "yx110.mp3",
        /* 65 */ "yx111.mp3", "yx112.mp3", "yx113.mp3", "yx125.mp3", "yx114.mp3",
        /* 70 */ "yx115.mp3", "yx116.mp3", "yx117.mp3", kHealingSpell, kFogSpell,
        /* 75 */ kDivineSoldiersSpell, kRockBlast};
    // clang-format on
}
