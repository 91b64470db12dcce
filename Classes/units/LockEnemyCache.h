#pragma once

// Lets attackers that stand near each other share one target search.
class LockEnemyCache {
public:
    static void clearMe(int unitId);
    static void clearAll();
};
