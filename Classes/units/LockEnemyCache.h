#pragma once

class SoldierBase;

// Lets attackers of a kind that stand within a cell of each other share one target search.
class LockEnemyCache {
public:
    // The unit id of the building that a neighbour chose, or -1.
    static int getGR(const SoldierBase& soldier);
    static void putInCache(const SoldierBase& soldier, int buildingId);
    // Forgets the first entry that names the building.
    static void clearMe(int unitId);
    static void clearAll();
};
