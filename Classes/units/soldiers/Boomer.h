#pragma once

#include "units/soldiers/SoldierBase.h"

// The sapper, who blows himself up at a wall.
class Boomer : public SoldierBase {
public:
    bool init(int code, int level, int side);

protected:
    void attackEffect() override;
};
