#include "units/soldiers/Hero.h"

void Hero::genMyPatrol(Vec2) {
    // PENDING: raid
}
