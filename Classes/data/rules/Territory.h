#pragma once

#include <vector>

struct _CityData;
struct _HeroDtoData;
struct _PenetrateData;

// What territory towns yield. Moments are server seconds, and a town that the table lacks yields nothing.
namespace Territory {

// How long a searched town may be viewed or attacked.
inline constexpr int kReadySeconds = 540;
// The stamina without which a searched town is not attacked.
inline constexpr int kLeastStamina = 6;

// The produce of an occupied town, which stops growing at its deadline.
int produce(const _CityData& town, int moment);
// What lies in a searched town, and the part of that which its captor takes.
int stock(const _PenetrateData& town, int moment);
int loot(const _PenetrateData& town, int moment);

// How many towns a beacon tower of the level lets the player hold at once; level 0 stands for none.
int townsAllowed(int beaconTowerLevel);
bool hasRoom(int townsHeld, int beaconTowerLevel);
// A player who holds no town is always offered the search, whatever the beacon tower's level, and may take one.
bool mayTakeAnother(int townsHeld, int beaconTowerLevel);

// A hero who may lead an attack: in a camp at home and healed before the moment.
bool leadsAttack(const _HeroDtoData& hero, int moment);
bool hasLeader(const std::vector<_HeroDtoData>& heroes, int moment);
// A hero who may be put in a town's camp: in no camp and healed by the moment.
bool mayGarrison(const _HeroDtoData& hero, int moment);

}  // namespace Territory
