#pragma once

// The tasks of the beginner guide (Vars::m_currentTask).
namespace GuideTask {
constexpr int kFirstBattle = 0;
constexpr int kRecruitHero = 1;
constexpr int kBuildHeroCamp = 2;
constexpr int kStationHero = 3;
constexpr int kBuildMine = 4;
constexpr int kBuildTreasury = 5;
constexpr int kBuildFarm = 6;
constexpr int kBuildGranary = 7;
constexpr int kCollectSilver = 8;
constexpr int kBuildBarracks = 9;
constexpr int kTrainSoldiers = 10;
constexpr int kSecondBattle = 11;
constexpr int kUpgradeTownHall = 12;
constexpr int kBuildCannon = 13;
constexpr int kRepelAttack = 14;
}  // namespace GuideTask

// The advisor's numbered speeches.
namespace GuideSpeech {
constexpr int kRecruit = 0;
constexpr int kHeroRecruited = 1;
constexpr int kWarlordBeaten = 2;
constexpr int kUnderAttack = 3;
constexpr int kAttackRepelled = 4;
constexpr int kDecree = 5;
constexpr int kUpgradeTownHall = 6;
}  // namespace GuideSpeech

// The tags of the guide's pointer in a battle.
namespace GloveTag {
constexpr int kOnTroopBar = 100;
constexpr int kOnField = 101;
}  // namespace GloveTag
