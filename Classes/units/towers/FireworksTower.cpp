#include "units/towers/FireworksTower.h"

bool FireworksTower::init(int level) {
    // PENDING: raid
    return Building::init(Code::FireworksTower, level, 3);
}
