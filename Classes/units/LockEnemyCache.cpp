#include "units/LockEnemyCache.h"

void LockEnemyCache::clearMe(int) {
    // PENDING: raid
}

void LockEnemyCache::clearAll() {
    // PENDING: raid
}
