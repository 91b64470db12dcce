#include "units/towers/NoManTower.h"

bool NoManTower::init(int code, int level, int size, int directions, int framesPerDirection) {
    m_directions = directions;
    m_framesPerDirection = framesPerDirection;
    // PENDING: raid
    return Building::init(code, level, size);
}

void NoManTower::showAsSite() {
    // PENDING: raid
}
