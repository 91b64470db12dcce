#include "units/soldiers/Taoist.h"

bool Taoist::init(int code, int level, int side) {
    // PENDING: raid
    return SoldierBase::init(code, level, side);
}
