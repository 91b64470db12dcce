#pragma once

#include "data/rules/Price.h"

// What soldiers and spells have in common. The research fields are those of the step up from this level.
struct UnitRow {
    bool exists = false;
    int housingSpace = 0;
    int trainingTime = 0;
    Price training;
    int researchTime = 0;
    Price research;
    int laboratoryLevel = 0;
    int unlockStage = 0;
    Price unlock;
    int combatPower = 0;
};

// Empty for what the tables lack.
UnitRow unitRow(int code, int level);
