/*
 * Remembers which building a soldier chose, under its cell, favourite targets, wall crossing and
 * range class. getGR() looks for a matching key in the nine cells around a soldier, and
 * putInCache() stores a new choice. The map is shared by all callers and keeps entries until they
 * are cleared.
 */
#include "units/LockEnemyCache.h"

#include <algorithm>

#include "units/soldiers/SoldierBase.h"

namespace {

constexpr int kLongRange = 300;

struct Key {
    CPosition cell;
    std::string favourites;
    bool crossesWalls;
    bool longRanged;

    auto operator<=>(const Key&) const = default;
};

std::map<Key, int> chosenBuildings;

Key keyOf(const SoldierBase& soldier) {
    // A range of exactly 300 still counts as short.
    return {soldier.getCell(), soldier.m_stats.preferedTargetBuilding, soldier.ifICanFly(),
            soldier.m_stats.attackRange > kLongRange};
}

}  // namespace

int LockEnemyCache::getGR(const SoldierBase& soldier) {
    Key key = keyOf(soldier);
    const CPosition here = key.cell;
    for (key.cell.column = here.column - 1; key.cell.column <= here.column + 1; ++key.cell.column) {
        for (key.cell.row = here.row - 1; key.cell.row <= here.row + 1; ++key.cell.row) {
            // The first hit in column and row order wins, even if the soldier's own cell has an
            // entry too.
            if (const auto found = chosenBuildings.find(key); found != chosenBuildings.end()) return found->second;
        }
    }
    return -1;
}

void LockEnemyCache::putInCache(const SoldierBase& soldier, int buildingId) {
    chosenBuildings[keyOf(soldier)] = buildingId;
}

void LockEnemyCache::clearMe(int unitId) {
    const auto found =
        std::ranges::find_if(chosenBuildings, [unitId](const auto& entry) { return entry.second == unitId; });
    if (found != chosenBuildings.end()) chosenBuildings.erase(found);
}

void LockEnemyCache::clearAll() {
    chosenBuildings.clear();
}
