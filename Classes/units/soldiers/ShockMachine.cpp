#include "units/soldiers/ShockMachine.h"

bool ShockMachine::init(int code, int level, int side) {
    // PENDING: raid
    return SoldierBase::init(code, level, side);
}
