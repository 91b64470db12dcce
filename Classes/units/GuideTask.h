#pragma once

// The tasks of the beginner guide (Vars::m_currentTask) in which the map plays a part.
namespace GuideTask {
constexpr int kFirstBattle = 0;
constexpr int kRecruitHero = 1;
constexpr int kStationHero = 3;
constexpr int kCollectSilver = 8;
constexpr int kTrainSoldiers = 10;
constexpr int kSecondBattle = 11;
constexpr int kUpgradeTownHall = 12;
constexpr int kBuildCannon = 13;
}  // namespace GuideTask
