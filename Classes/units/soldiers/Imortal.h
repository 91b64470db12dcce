#pragma once

#include "units/soldiers/SoldierBase.h"

// The immortal, whose strike falls on the target from above.
class Imortal : public SoldierBase {
public:
    bool init(int code, int level, int side);

protected:
    void attackEffect() override;
};
