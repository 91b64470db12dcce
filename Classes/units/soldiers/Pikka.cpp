#include "units/soldiers/Pikka.h"

bool Pikka::init(int code, int level, int side) {
    // PENDING: raid
    return SoldierBase::init(code, level, side);
}
