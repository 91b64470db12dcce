#pragma once

#include "units/traps/OnceBuilding.h"

// The trap that launches a homing strike.
class OncePageryMandarin : public OnceBuilding {
public:
    bool init();
};
