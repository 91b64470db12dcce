/*
 * Declares a SoldierBase whose setup and blow are its own.
 */
#pragma once

#include "units/soldiers/SoldierBase.h"

// The armoured lancer.
class Pikka : public SoldierBase {
public:
    bool init(int code, int level, int side);

protected:
    void attackEffect() override;
};
