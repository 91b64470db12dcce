#pragma once

#include "units/soldiers/SoldierBase.h"

// The pikeman.
class Pikka : public SoldierBase {
public:
    bool init(int code, int level, int side);
};
