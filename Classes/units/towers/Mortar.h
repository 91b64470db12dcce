#pragma once

#include "units/towers/NoManTower.h"

// Lobs shells that hurt everything near where they land.
class Mortar : public NoManTower {
public:
    bool init(int level);
};
