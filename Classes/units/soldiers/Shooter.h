#pragma once

#include "units/soldiers/SoldierBase.h"

// The archer.
class Shooter : public SoldierBase {
public:
    bool init(int code, int level, int side);
};
