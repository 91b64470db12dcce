#pragma once

#include "units/buildings/TrainingBuilding.h"

// Researches the next levels of soldiers and spells.
class Lab : public TrainingBuilding {
public:
    bool init(int level);
};
