#pragma once

#include "units/soldiers/SoldierBase.h"

// The immortal.
class Imortal : public SoldierBase {
public:
    bool init(int code, int level, int side);
};
