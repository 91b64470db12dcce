#pragma once

#include "units/soldiers/SoldierBase.h"

// The swordsman.
class Knifer : public SoldierBase {
public:
    // A computer hero with sounds of his own.
    static constexpr int kChampion = 73000;

    bool init(int code, int level, int side);

protected:
    void attackEffect() override;
};
