#pragma once

#include "net/wire/WarRecords.h"
#include "scene/BattleResults.h"

// Replays a stage that was won with three stars, without a fight.
namespace Sweep {

// As the server is told.
enum Kind : int { Single, Run };

struct Spoils {
    HeroResults heroes;
    Drops drops;
    std::vector<Stored> silverAndFood;  // of each sweep
};

// Takes the stamina, rolls and credits the spoils, and tells the server. The tickets or yuanbao are already paid.
Spoils resolve(const _PveCheckpointsData& stage, _PVEDtoServerDataExceptBuilding progress, Kind kind);

}  // namespace Sweep
