#pragma once

#include "units/soldiers/SoldierBase.h"

// The thief, who goes for resources.
class Thiefer : public SoldierBase {
public:
    bool init(int code, int level, int side);
};
