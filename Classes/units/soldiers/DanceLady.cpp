#include "units/soldiers/DanceLady.h"

bool DanceLady::init(int code, int level, int side) {
    // PENDING: raid
    return SoldierBase::init(code, level, side);
}
