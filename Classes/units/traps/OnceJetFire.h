#pragma once

#include "units/traps/OnceBuilding.h"

// The firecracker trap.
class OnceJetFire : public OnceBuilding {
public:
    bool init();
};
