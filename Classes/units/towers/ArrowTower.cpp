#include "units/towers/ArrowTower.h"

bool ArrowTower::init(int level) {
    // PENDING: raid
    return Building::init(Code::ArrowTower, level, 3);
}

void ArrowTower::showAsSite() {
    // PENDING: raid
}
