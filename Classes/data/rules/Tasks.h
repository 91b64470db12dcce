#pragma once

#include <cstdint>

#include "data/tables/AchievementInfo.h"

// The meaning of the achievement table's columns; docs/content.md says what each quest counts.
namespace TaskType {
enum : int { Achievement = 1, Main, Daily };
}

namespace Quest {
enum : int {
    Buildings = 1,
    BuildingLevel,
    StageWins,
    SoldiersTrained,
    ResearchLevel,
    SpellsMade,
    YuanbaoSpent,
    RaidsWon,
    SweepTickets,
    HeroWork,
    ObstaclesCleared,
    Glory,
    InvasionsHeld,
    Collected,
    Chore,
    HeroesOwned,
    SkillLevel,
    HeroStar,
    HeroLevel,
    CampaignStars,
    ArenaFights,
    CitiesTaken,
    SilverLooted,
    FoodLooted,
    Battles,
};
}

namespace Tasks {

inline constexpr int kTownHallAchievement = 30006;
inline constexpr int kCollectSilver = 30568;
inline constexpr int kCollectFood = 30569;
inline constexpr int kWinEliteStages = 30573;
// The heroType of a reward of souls.
inline constexpr int kSoulReward = 2;

// The count at which a row is reached, given what the player's storages hold.
inline int target(const AchieveInfo& row, int silverCapacity, int foodCapacity) {
    if (row.count2 == 0 || (row.code != kCollectSilver && row.code != kCollectFood)) return row.count1;
    return static_cast<int>(int64_t{row.code == kCollectSilver ? silverCapacity : foodCapacity} * row.count2 / 100);
}

}  // namespace Tasks
