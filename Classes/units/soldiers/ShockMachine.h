#pragma once

#include "units/soldiers/SoldierBase.h"

// The battering ram, which goes for defences.
class ShockMachine : public SoldierBase {
public:
    bool init(int code, int level, int side);

protected:
    void attackEffect() override;
};
