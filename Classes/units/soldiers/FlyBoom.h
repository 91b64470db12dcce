#pragma once

#include "units/soldiers/SoldierBase.h"

// The flying bomber.
class FlyBoom : public SoldierBase {
public:
    bool init(int code, int level, int side);
};
