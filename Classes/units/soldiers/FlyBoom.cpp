#include "units/soldiers/FlyBoom.h"

bool FlyBoom::init(int code, int level, int side) {
    // PENDING: raid
    return SoldierBase::init(code, level, side);
}
