#pragma once

#include "units/soldiers/SoldierBase.h"

// The bomber, who breaks walls.
class Boomer : public SoldierBase {
public:
    bool init(int code, int level, int side);
};
