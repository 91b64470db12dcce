#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "server/campaign/CampaignState.h"
#include "server/hero/HeroState.h"
#include "server/modes/Standings.h"
#include "server/social/ActivityState.h"
#include "server/social/Mail.h"
#include "server/social/SocialState.h"
#include "server/store/Archive.h"

// Everything that is kept about a player, as one document. To keep more, add a member and name it in STORED_FIELDS;
// documents written before then read it as zero. Times are server seconds, and 0 means none.
namespace server {

struct Batch {
    int code = 0;
    int count = 0;

    STORED_FIELDS(code, count)
};

// A countdown that speed bonuses run faster than the clock.
struct Work {
    int secondsLeft = 0;       // at plain speed
    int64_t countedUntil = 0;  // in milliseconds

    STORED_FIELDS(secondsLeft, countedUntil)
};

// A unit that a queue has just delivered, which a client whose countdown is a moment behind may still cancel.
struct Delivery {
    int code = 0;
    int64_t at = 0;  // in milliseconds

    STORED_FIELDS(code, at)
};

struct Building {
    uint64_t id = 0;
    int code = 0;
    int level = 0;   // 0 during the first construction
    int column = 0;  // negative until the client has chosen a place
    int row = 0;
    int finishTime = 0;   // of the running construction, upgrade or removal
    int collectedAt = 0;  // a producer counts from here
    int silver = 0;       // carried over in a producer, or waiting in the beacon tower
    int food = 0;
    int owed = 0;       // what a producer gave beyond what it had, which its next produce pays back first
    int gemReward = 0;  // of an obstacle
    int expReward = 0;
    bool ruined = false;
    int ammunition = 0;
    int mode = 0;
    std::vector<Batch> queue;         // of a barrack or spell forge
    std::vector<Work> work;           // one entry, for the whole queue, while there is a queue
    bool held = false;                // the queue's first soldier is trained and waits for room
    std::vector<Delivery> delivered;  // within the clock's slack

    STORED_FIELDS(id, code, level, column, row, finishTime, collectedAt, silver, food, owed, gemReward, expReward,
                  ruined, ammunition, mode, queue, work, held, delivered)
};

struct Hero {
    uint64_t id = 0;
    int code = 0;
    int level = 0;
    int exp = 0;
    int star = 0;
    int skillLevel = 0;
    int skillExp = 0;
    int talentType = 0;
    int talentLevel = 0;
    int healEndTime = 0;
    uint64_t campId = 0;
    uint64_t cityId = 0;
    int linePosition = 0;

    STORED_FIELDS(id, code, level, exp, star, skillLevel, skillExp, talentType, talentLevel, healEndTime, campId,
                  cityId, linePosition)
};

struct Laboratory {
    std::map<int, int> levels;    // by soldier or spell; 1 when absent
    std::map<int, int> unlocked;  // the highest level unlocked by payment
    std::vector<int> bought;      // the codes whose first level was unlocked so
    int researching = 0;          // a code
    Work work;

    STORED_FIELDS(levels, unlocked, bought, researching, work)
};

struct Cell {
    int column = 0;
    int row = 0;

    STORED_FIELDS(column, row)
};

struct Guide {
    bool finished = false;
    int task = 0;
    int step = 0;
    std::string note;

    STORED_FIELDS(finished, task, step, note)
};

struct Ban {
    bool active = false;
    int until = 0;  // -1 for ever, 0 undecided
    std::string reason;

    STORED_FIELDS(active, until, reason)
};

// How a raid stands, as the raider reports it. The texts are the lists of the raid statistics.
struct RaidTally {
    int glory = 0;  // the raider's gain or loss
    int stars = 0;
    int destruction = 0;
    int silver = 0;
    int food = 0;
    int storeSilver = 0;
    int storeFood = 0;
    std::string troopsUsed;
    std::string deadSoldiers;
    std::string damageList;
    std::string crossbowList;
    std::string attackingHeroes;
    std::string defendingHeroes;
    std::string robbedList;

    STORED_FIELDS(glory, stars, destruction, silver, food, storeSilver, storeFood, troopsUsed, deadSoldiers, damageList,
                  crossbowList, attackingHeroes, defendingHeroes, robbedList)
};

// One side's standing when a raid's battle began, by which every settlement of it reckons the glory, the loot and what
// the heroes may learn.
struct Standing {
    int glory = 0;
    int honor = 0;
    int silver = 0;
    int food = 0;
    std::vector<Hero> heroes;  // the raider's

    STORED_FIELDS(glory, honor, silver, food, heroes)
};

// The player's latest raid. It stays after its end, since a result can still come over a new connection.
struct Raid {
    int victimId = 0;
    bool open = false;  // the victim is taken, and `reported` may be ahead of `settled`
    int openedAt = 0;
    bool revenge = false;
    int64_t battleId = 0;  // 0 while scouting
    int battleBegunAt = 0;
    Standing own;
    Standing victim;
    RaidTally reported;
    RaidTally settled;  // the highest figures of every tally settled so far
    bool recordTaken = false;
    bool tombstonesTaken = false;

    STORED_FIELDS(victimId, open, openedAt, revenge, battleId, battleBegunAt, own, victim, reported, settled,
                  recordTaken, tombstonesTaken)
};

// The most of an attacker's troops list that a report keeps for its defender to read.
inline constexpr size_t kLongestTroopsText = 1000;

// A raid that the player has suffered.
struct DefenceReport {
    int64_t battleId = 0;
    int time = 0;
    int attackerId = 0;
    std::string attackerName;
    int attackerLevel = 0;
    int attackerGlory = 0;
    int silver = 0;
    int food = 0;
    int glory = 0;  // the defender's gain or loss
    int stars = 0;
    int destruction = 0;
    std::string troops;
    bool seen = false;

    STORED_FIELDS(battleId, time, attackerId, attackerName, attackerLevel, attackerGlory, silver, food, glory, stars,
                  destruction, troops, seen)
};

struct Player {
    int id = 0;
    std::string account;
    std::string name;  // empty until chosen
    bool computer = false;
    int createdAt = 0;
    int lastSeen = 0;
    int day = 0;  // the start of the day that the daily counters belong to
    int lastSerial = 0;
    Ban ban;
    Guide guide;

    int exp = 0;
    int gold = 0;  // yuanbao
    int silver = 0;
    int food = 0;
    int glory = 0;
    int honor = 0;  // row of the glory-rank table
    int arenaCoins = 0;
    int gloryCoins = 0;
    int stamina = 0;
    int staminaFullTime = 0;
    int vipExp = 0;
    int goldBoughtToday = 0;
    std::vector<std::string> paidOrders;
    int shieldEndTime = 0;
    int shieldsBoughtToday = 0;
    ActivityState activities;
    std::vector<Letter> mail;
    SideShopsState shops;
    TaskState tasks;

    std::vector<Building> buildings;
    std::map<int, int> giftBuildings;  // by code: rewards that may be placed without payment
    int obstaclesGrownAt = 0;
    std::vector<Cell> tombstones;
    int guideGraves = 0;  // that the guide's last battle, just won, may still lay in the town

    std::map<int, int> troops;  // soldiers and spells
    Laboratory lab;
    std::vector<Hero> heroes;
    Recruiting recruiting;
    TalentOffer talentOffer;
    std::map<int, int> items;  // souls, materials and pills
    std::map<int, int> stageStars;
    CampaignState campaign;

    Holdings holdings;
    ArenaStanding arena;
    RankingDay rankingDay;

    Raid raid;
    int nextOpponent = 0;                // whom the next search finds, if the control channel has arranged it
    int raidedBy = 0;                    // the player whose open raid has this town
    std::vector<DefenceReport> reports;  // newest first
    std::map<int, int> revengeLocks;     // attacker to the time from which revenge is free

    // clang-format off
    STORED_FIELDS(
        id, account, name, computer, createdAt, lastSeen, day, lastSerial, ban, guide, activities, mail,
        exp, gold, silver, food, glory, honor, stamina, staminaFullTime, vipExp, goldBoughtToday, paidOrders,
        shieldEndTime, shieldsBoughtToday, arenaCoins, gloryCoins, shops, tasks,
        buildings, giftBuildings, obstaclesGrownAt, tombstones, guideGraves,
        troops, lab, heroes, recruiting, talentOffer, items, stageStars, campaign,
        holdings, arena, rankingDay,
        raid, nextOpponent, raidedBy, reports, revengeLocks)
    // clang-format on

    // An id for a building or hero: unique in the world, above 10,000,000, and apart from those that clients make up.
    uint64_t newId();
    // Gives the building an id if it has none.
    Building& add(Building building);

    // Null when there is none.
    Building* findBuilding(uint64_t buildingId);
    Hero* findHero(uint64_t heroId);
    Building* firstBuilding(int code);
    const Building* firstBuilding(int code) const;

    int countBuildings(int code) const;
    int townHallLevel() const;
    // The researched level of a soldier or spell.
    int levelOf(int code) const;
    // What others see, even before a name is chosen.
    std::string shownName() const;
};

}  // namespace server
