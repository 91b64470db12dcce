#pragma once

#include <string>
#include <vector>

#include "data/tables/VrlRobcity.h"
#include "net/wire/WarRecords.h"
#include "server/world/World.h"

// Territory towns, as the files that search, hold and attack them share them.
namespace server {

// Refuses the request when the table has no such town.
const _Territory& cityRow(int code);
// Towns are attacked by heroes alone and must be razed, so they grow with the mean level of those in the home camps.
inline constexpr int kHeroLevelsPerTownHall = 10;
int heroLevelOf(const Player& player);
// A town that nobody has held, as strong as suits the player who finds it.
City newCity(Player& finder, int code);
// The buildings, with ids that no other town has. The hero camps come first.
std::vector<Building> mapOf(const City& city);
_CityData recordOf(const City& city);

// Whether the beacon tower leaves room for another town, as the client's territory pages reckon it.
bool mayTakeAnother(const Player& player);

// Null when the player does not hold it.
City* heldCity(Player& player, uint64_t cityId);
std::vector<Hero> garrisonOf(const Player& holder, uint64_t cityId);
// Starts the town's production for a new holder.
void occupy(Player& player, City city);
// Frees the garrison and takes the town off the player's list.
void giveUp(Player& player, uint64_t cityId);
// Silver and food go into the beacon tower as far as there is room, yuanbao and pills to the player. Answers how much
// was kept.
int deliver(Player& player, int resource, int amount);

struct CityAttack {
    uint64_t cityId;
    int stars;  // none when it failed
    std::string troops;
    int moment;
};
// Settles the holder's side of an attack, and answers what the attacker has taken.
int sufferAttack(World& world, Player& holder, const Player& attacker, const CityAttack& attack);

}  // namespace server
