#pragma once

#include "units/soldiers/SoldierBase.h"

// The fire mage. From a tower its fireballs also burn whoever stands near the target.
class Taoist : public SoldierBase {
public:
    bool init(int code, int level, int side);
    // The fireball has arrived.
    void hurtYou() override;

protected:
    void attackEffect() override;
};
