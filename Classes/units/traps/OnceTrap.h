#pragma once

#include "units/traps/OnceBuilding.h"

// The pit, which swallows small soldiers.
class OnceTrap : public OnceBuilding {
public:
    bool init();
};
