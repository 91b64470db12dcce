#include "units/soldiers/Knifer.h"

bool Knifer::init(int code, int level, int side) {
    // PENDING: raid
    return SoldierBase::init(code, level, side);
}
