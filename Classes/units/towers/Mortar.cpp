#include "units/towers/Mortar.h"

bool Mortar::init(int level) {
    // PENDING: raid
    return NoManTower::init(Code::Mortar, level, 3, 7, 6);
}
