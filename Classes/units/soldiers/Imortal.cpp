#include "units/soldiers/Imortal.h"

bool Imortal::init(int code, int level, int side) {
    // PENDING: raid
    return SoldierBase::init(code, level, side);
}
