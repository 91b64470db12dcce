#pragma once

#include "units/soldiers/SoldierBase.h"

// The healer.
class DanceLady : public SoldierBase {
public:
    bool init(int code, int level, int side);
};
