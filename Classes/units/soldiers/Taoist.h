#pragma once

#include "units/soldiers/SoldierBase.h"

// The fire mage.
class Taoist : public SoldierBase {
public:
    bool init(int code, int level, int side);
};
