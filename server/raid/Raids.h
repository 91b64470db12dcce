#pragma once

#include <string_view>
#include <vector>

#include "server/world/World.h"

// A raid is opened by a search, begun by the first deployment, and settled when it ends in any way. It can be settled
// again with a later tally: only the difference is then applied.
namespace server {

// The defender's town as it was before a raid, stored under the battle's id. The packed record is stored beside it.
struct Battle {
    static constexpr std::string_view kKind = "battle";
    static constexpr std::string_view kRecordKind = "record";

    int attackerId = 0;
    int defenderId = 0;
    std::vector<Building> buildings;
    std::vector<Hero> heroes;

    STORED_FIELDS(attackerId, defenderId, buildings, heroes)
};

// Why a town cannot be raided now, as an error id; 0 when it can.
int raidObstacle(World& world, const Player& victim);
// A random one of the suitable players whose town hall is nearest to a level, or null.
const Player* pickRival(World& world, int townHallLevel, const std::function<bool(const Player&)>& suits);
// The heroes who stand in a camp and are fit to fight.
std::vector<Hero> defenders(const Player& player);

void openRaid(World& world, Player& raider, Player& victim, int moment);
void beginBattle(World& world, Player& raider);
void settleRaid(World& world, Player& raider);
void forgetBattle(World& world, int64_t battleId);
// Does nothing when the cell has one, or the town has too many.
void addTombstone(Player& owner, Cell cell);
// Marks the reports seen and the ruins rebuilt.
void acknowledgeRaids(Player& player);
// A battle record in the form in which it travels.
std::string packRecord(std::string_view text);

// For every kind of battle. The lists are those that the client reports; `before` is what was applied already.
// "code,count;"
void applyDeaths(Player& player, std::string_view list, std::string_view before = {});
// "id,exp,level,alive;"
void applyHeroResults(Player& player, std::string_view list, std::string_view before = {});
// The same list, for the levels and experience alone.
void applyHeroExperience(Player& player, std::string_view list);
// The entries of such a list that have so many fields or more.
std::vector<std::vector<int64_t>> parseEntries(std::string_view list, size_t leastFields);

}  // namespace server
