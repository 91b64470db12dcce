#include "units/towers/TigerCannon.h"

bool TigerCannon::init(int level, int code) {
    // PENDING: raid
    return NoManTower::init(code, level, 3, 37, 1);
}
