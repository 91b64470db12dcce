#pragma once

#include "units/towers/GuardTower.h"

// A tower manned by one fire mage.
class UniverseTower : public GuardTower {
public:
    bool init(int level);

protected:
    void ini() override;
};
