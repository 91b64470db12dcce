#pragma once

// The tasks of the beginner guide (Vars::m_currentTask) in which the map plays a part.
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
}  // namespace GuideTask
