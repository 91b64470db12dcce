#include "units/soldiers/Shooter.h"

bool Shooter::init(int code, int level, int side) {
    // PENDING: raid
    return SoldierBase::init(code, level, side);
}
