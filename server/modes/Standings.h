#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "server/store/Archive.h"

// What is kept about a player's territory towns, arena fights and rankings. Times are server seconds.
namespace server {

// A territory town. Its map is not kept: it follows from the id and the size.
struct City {
    uint64_t id = 0;
    int code = 0;
    int townHallLevel = 0;
    int baseAmount = 0;
    int productionStart = 0;
    int attackTime = 0;  // when a computer player will come for it

    STORED_FIELDS(id, code, townHallLevel, baseAmount, productionStart, attackTime)
};

struct CityReport {
    uint64_t id = 0;
    int time = 0;
    int attackerId = 0;
    std::string attackerName;
    std::string troops;
    uint64_t cityId = 0;
    int cityCode = 0;
    int stars = 0;  // the attacker's; with none the defence held
    int amountLost = 0;
    int amountKept = 0;
    int stamina = 0;
    bool claimed = false;

    STORED_FIELDS(id, time, attackerId, attackerName, troops, cityId, cityCode, stars, amountLost, amountKept, stamina,
                  claimed)
};

struct Holdings {
    std::vector<City> cities;
    City found;         // by the last search; id 0 for none
    int foundTime = 0;  // of the last search
    int holderId = 0;   // of the found town
    bool attacking = false;
    int freeSearchTime = 0;
    std::vector<CityReport> reports;  // newest first

    STORED_FIELDS(cities, found, foundTime, holderId, attacking, freeSearchTime, reports)
};

struct ArenaReport {
    uint64_t id = 0;
    int time = 0;
    int attackerId = 0;
    std::string attackerName;
    std::string heroes;
    bool held = false;
    int placesLost = 0;

    STORED_FIELDS(id, time, attackerId, attackerName, heroes, held, placesLost)
};

struct ArenaStanding {
    int rank = 0;  // 0 until the first visit
    int wins = 0;
    int challengesToday = 0;
    int resetsToday = 0;
    int coolDownEnd = 0;
    int opponentId = 0;        // of the fight under way
    std::vector<int> offered;  // the opponents drawn since the last challenge
    int nextRivalTime = 0;
    std::vector<ArenaReport> reports;  // newest first

    STORED_FIELDS(rank, wins, challengesToday, resetsToday, coolDownEnd, opponentId, offered, nextRivalTime, reports)
};

// The rankings' day runs from one reward to the next.
struct RankingDay {
    int end = 0;
    int gloryAtStart = 0;
    int gainBefore = 0;  // of the day before
    int bestGain = 0;

    STORED_FIELDS(end, gloryAtStart, gainBefore, bestGain)
};

// The reports that a player keeps on attacks on the towns held, and likewise on the arena place.
inline constexpr size_t kReportsKept = 20;

// Puts a report first, and forgets the oldest of too many.
template <class Report>
void fileReport(std::vector<Report>& reports, const Report& report) {
    reports.insert(reports.begin(), report);
    if (reports.size() > kReportsKept) reports.pop_back();
}

}  // namespace server
