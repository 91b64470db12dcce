#pragma once

#include "net/wire/TownRecords.h"

// The towns that battles are fought in, battle results and the reports on them. Times are server seconds.

// The opponent of a raid.
struct FightPlayerInfo {
    int playerId = 0;
    std::string playerName;
    int level = 0;
    int food = 0;
    int silver = 0;
    int glory = 0;
    int error = 0;  // the error id of a failed search, local
    BuildingRecords buildings;
    HeroRecords heroes;

    void fields(auto& io) {
        io(playerId, playerName, level, food, silver, glory, wire::list(buildings, wire::kRaidedBuilding),
           wire::list(heroes, wire::kRaidedHero));
    }
};

// A visited player's town, or the garrison of an occupied town (buildings and heroes only).
struct VisitPlayerInfo {
    std::string playerName;
    int playerId = 0;
    int level = 0;
    int food = 0;
    int silver = 0;
    int glory = 0;
    BuildingRecords buildings;
    std::map<int, int> troops;
    HeroRecords heroes;

    void fields(auto& io) {
        io(wire::kUnused32, playerId, level, playerName, food, silver, glory,
           wire::list(buildings, wire::kVisitedBuilding), troops, wire::list(heroes, wire::kVisitedHero));
    }
};

// A replay. One without buildings could not be found.
struct _FightingPlaybackData {
    int attackerId = 0;
    int defenderId = 0;
    std::string dispatchList;  // the packed battle record
    BuildingRecords buildings;
    HeroRecords heroes;

    void fields(auto& io) {
        io(attackerId, defenderId, dispatchList, wire::list(buildings, wire::kReplayBuilding),
           wire::list(heroes, wire::kReplayHero));
    }
};

// The player's progress on one campaign stage.
struct _PVEDtoServerDataExceptBuilding {
    int stageId = 0;
    int stars = 0;
    int stageType = 0;       // 2 elite, 0 not open yet
    int challengeCount = 0;  // today
    int resetCount = 0;      // today
    int sweepExp = 0;        // hero experience of one sweep
    int dailyCount = 0;      // fragment drops today, kept on the device

    void fields(auto& io) { io(stageId, wire::u16(stars), wire::u16(stageType), challengeCount, resetCount, sweepExp); }
};

// A computer unit of a campaign stage.
struct _PveNpcDtoData {
    int code = 0;
    int level = 0;
    int star = 0;
    int column = 0;
    int row = 0;
    int side = 0;  // 0 defends the stage

    void fields(auto& io) { io(code, star, level, column, row, wire::u16(side)); }
};

// The campaign stage being played. Only the id and the two lists travel.
struct _PVEDtoData {
    int stageId = 0;
    _PVEDtoServerDataExceptBuilding progress;
    std::string name;
    std::string describe;
    int silver = 0;
    int food = 0;
    int goldAward = 0;
    BuildingRecords buildings;
    std::vector<_PveNpcDtoData> npcs;

    void fields(auto& io) { io(stageId, wire::list(buildings, wire::kDefenceBuilding), npcs); }
};

// A territory town that the player occupies.
struct _CityData {
    uint64_t cityId = 0;
    int cityCode = 0;  // row of the town table
    int baseAmount = 0;
    int productionStart = 0;
    int productionDeadline = 0;

    void fields(auto& io) { io(cityId, cityCode, baseAmount, productionStart, productionDeadline); }
};

// A territory town found by a search.
struct _PenetrateData {
    uint64_t cityId = 0;
    int cityCode = 0;
    int held = 0;  // 1 when another player holds it
    int ownerId = 0;
    std::string ownerName;
    int baseAmount = 0;
    int productionStart = 0;
    BuildingRecords buildings;
    HeroRecords heroes;
    int productionDeadline = 0;
    int readyDeadline = 0;  // until when it may be attacked, local

    void fields(auto& io) {
        io(cityId, cityCode, held, ownerId, ownerName, baseAmount, productionStart, productionDeadline,
           wire::list(buildings, wire::kDefenceBuilding), wire::list(heroes, wire::kGarrisonHero));
    }
};

// An arena opponent.
struct _CompetitionPlayersData {
    int playerId = 0;
    std::string name;
    int rank = 0;
    int fightingPower = 0;
    int townHallLevel = 0;
    HeroRecords heroes;

    void fields(auto& io) {
        io(playerId, name, rank, fightingPower, townHallLevel, wire::list(heroes, wire::kArenaHero));
    }
};

// How a raid stands or ended. The texts are lists of entries closed by ";", with fields separated by ",".
struct _EndFightingStatisticsData {
    int opponentId = 0;
    std::string opponentName;
    int glory = 0;  // size of the change
    int robbedSilver = 0;
    int robbedFood = 0;
    int robbedStoreSilver = 0;  // the part that came from storages
    int robbedStoreFood = 0;
    int gloryChange = 0;  // the same as glory
    int win = 0;
    int stars = 0;
    int destruction = 0;  // percent
    std::string troopsUsed;
    std::string deadSoldiers;
    std::string damageList;
    std::string crossbowList;
    std::string attackingHeroes;
    std::string defendingHeroes;
    std::string robbedList;

    void fields(auto& io) {
        io(opponentId, opponentName, glory, robbedSilver, robbedFood, robbedStoreSilver, robbedStoreFood,
           wire::u16(gloryChange), wire::u16(win), wire::u16(stars), wire::u16(destruction), troopsUsed, damageList,
           crossbowList, attackingHeroes, defendingHeroes, robbedList, deadSoldiers);
    }
};

// The result of a campaign stage or a sweep; request::EndStage and request::SweepStage have the wire forms.
struct _CheckpointsEndFightingStatisticsData {
    int stageId = 0;
    int stars = 0;
    int silver = 0;
    int food = 0;
    std::string drops;
    std::string deadSoldiers;
    std::string heroes;
    int sweepTickets = 0;  // dropped
    int sweepKind = 0;     // 0 one sweep, 1 ten
};

// A raid on the player's town.
struct _FightingRecordData {
    uint64_t id = 0;  // also names the replay
    int value = 0;
    int attackerId = 0;
    std::string attackerName;
    int attackerLevel = 0;
    int attackerGlory = 0;
    int silverTaken = 0;
    int foodTaken = 0;
    int gloryChange = 0;
    int win = 0;  // the defence held, and the glory change is a gain
    int stars = 0;
    int destruction = 0;
    std::string troops;
    int seen = 0;
    int time = 0;

    void fields(auto& io) {
        io(id, value, attackerId, attackerName, attackerLevel, attackerGlory, silverTaken, foodTaken,
           wire::u16(gloryChange), wire::i16(win), wire::u16(stars), wire::i16(destruction), troops, wire::i16(seen),
           time);
    }
};

// An attack on a town that the player occupies.
struct _CityDefendData {
    uint64_t id = 0;
    int defenderId = 0;
    int attackerId = 0;
    std::string attackerName;
    uint64_t cityId = 0;
    int resourceType = 0;
    int cityCode = 0;
    int amountLost = 0;
    int amountGained = 0;
    int staminaReward = 0;
    int win = 0;  // the defence held
    int stars = 0;
    std::string troops;
    int seen = 0;
    int claimed = 0;  // the stamina reward
    int time = 0;

    void fields(auto& io) {
        io(id, defenderId, attackerId, attackerName, cityId, resourceType, cityCode, amountLost, amountGained,
           staminaReward, wire::u16(win), wire::u16(stars), troops, wire::u16(seen), wire::u16(claimed), time);
    }
};

// A challenge to the player's arena line-up.
struct _JJCDefendData {
    uint64_t id = 0;
    int defenderId = 0;
    int attackerId = 0;
    std::string attackerName;
    int rankChange = 0;
    int win = 0;  // the defence held
    std::string heroes;
    int seen = 0;
    int time = 0;

    void fields(auto& io) {
        io(id, defenderId, attackerId, attackerName, rankChange, wire::u16(win), heroes, wire::u16(seen), time);
    }
};
