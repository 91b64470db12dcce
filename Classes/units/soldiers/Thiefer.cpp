#include "units/soldiers/Thiefer.h"

bool Thiefer::init(int code, int level, int side) {
    // PENDING: raid
    return SoldierBase::init(code, level, side);
}
