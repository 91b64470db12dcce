#include "units/soldiers/Boomer.h"

bool Boomer::init(int code, int level, int side) {
    // PENDING: raid
    return SoldierBase::init(code, level, side);
}
