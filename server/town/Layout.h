#pragma once

#include <cstdint>
#include <vector>

#include "server/world/Player.h"

// Makes towns: of computer players, campaign stages, territories. The same input always gives the same town.
namespace server {

struct BuildingStock {
    int code = 0;
    int level = 1;
    int count = 1;
};

// What a town with this town hall has, without obstacles and decorations. At 100 percent it has everything that the
// tables allow, at the highest level; below that it has fewer of each (but one at least) and lower levels.
std::vector<BuildingStock> typicalBuildings(int townHallLevel, int percent = 100);

// Arranges buildings around the middle of the map: the walls in closed rings with cross walls, the most precious
// buildings inside, obstacles on the outskirts. Walls that complete no ring, and whatever finds no room, are left out.
// The outermost cells stay free. The buildings have no ids yet.
std::vector<Building> layOutTown(const std::vector<BuildingStock>& stock, uint64_t seed);

// Moves a building to the free place nearest the middle of a town; false when there is none.
bool findPlace(Building& building, const std::vector<Building>& town);

// Without id or place; a crossbow is loaded.
Building finishedBuilding(int code, int level);

}  // namespace server
