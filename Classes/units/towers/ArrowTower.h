#pragma once

#include "units/towers/GuardTower.h"

// A tower manned by up to three archers.
class ArrowTower : public GuardTower {
public:
    bool init(int level);

protected:
    void ini() override;
};
