#pragma once

#include "units/buildings/TrainingBuilding.h"

// The spell forge.
class Spell : public TrainingBuilding {
public:
    bool init(int level);
};
