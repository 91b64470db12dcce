#pragma once

#include "units/soldiers/SoldierBase.h"

// The siege machine.
class ShockMachine : public SoldierBase {
public:
    bool init(int code, int level, int side);
};
