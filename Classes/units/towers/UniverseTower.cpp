#include "units/towers/UniverseTower.h"

bool UniverseTower::init(int level) {
    // PENDING: raid
    return Building::init(Code::UniverseTower, level, 3);
}

void UniverseTower::showAsSite() {
    // PENDING: raid
}
