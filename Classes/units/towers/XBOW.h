#pragma once

#include "units/towers/TigerCannon.h"

// The crossbow tower: fast, long in reach, and in need of ammunition.
class XBOW : public TigerCannon {
public:
    bool init(int level);

    void setBothAirGround(bool both);
    void setTips();
};
