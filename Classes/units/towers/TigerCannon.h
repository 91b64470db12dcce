#pragma once

#include "units/towers/NoManTower.h"

// A cannon that swings round to its target step by step.
class TigerCannon : public NoManTower {
public:
    bool init(int level, int code = Code::TigerCannon);
};
