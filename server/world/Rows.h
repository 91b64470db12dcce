#pragma once

#include <vector>

#include <string_view>

#include "data/rules/SpeedBonus.h"
#include "data/tables/BuildingsInfo.h"
#include "data/tables/UnitRow.h"
#include "net/wire/TownRecords.h"
#include "server/world/Economy.h"
#include "server/world/Player.h"

// Lookups in the game's tables, and stored things as the client's records.
namespace server {

inline constexpr int kFullAmmunition = 1500;

int constant(std::string_view name);
// Empty rows for what the tables lack.
const buildingModelData& buildingRow(int code, int level);
const buildingModelData& rowOf(const Building& building);
// These two also know the traps.
Price buildPrice(int code, int level);
int footprint(int code);

// The speed factor of the activities that run now, by the activity table's kind.
int activitySpeed(int kind);

// The highest level of a building that a town hall allows, or 0.
int topLevel(int code, int townHallLevel);

// Without what changes with time: see town/Town.h.
_BuildingDtoData recordOf(const Building& building);
_HeroDtoData recordOf(const Hero& hero);

template <class Stored>
auto recordsOf(const std::vector<Stored>& list) {
    std::vector<decltype(recordOf(list[0]))> records;
    for (const Stored& stored : list) records.push_back(recordOf(stored));
    return records;
}

// The ids of all stages in the order of play: elite stages lie between the ordinary ones.
std::vector<int> stagesInPlayOrder();

}  // namespace server
