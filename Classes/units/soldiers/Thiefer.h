#pragma once

#include "units/soldiers/SoldierBase.h"

// The bandit, who is fast and goes for resources.
class Thiefer : public SoldierBase {
public:
    bool init(int code, int level, int side);

protected:
    void attackEffect() override;
};
