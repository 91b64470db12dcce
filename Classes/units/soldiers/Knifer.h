#pragma once

#include "units/soldiers/SoldierBase.h"

// The swordsman.
class Knifer : public SoldierBase {
public:
    bool init(int code, int level, int side);
};
