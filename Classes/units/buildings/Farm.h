/*
 * Passes a building code and a bubble picture to EconomicBuilding, which does the rest.
 */
#pragma once

#include "units/buildings/EconomicBuilding.h"

// Produces food.
class Farm : public EconomicBuilding {
public:
    bool init(int level) { return EconomicBuilding::init(Code::Farm, level, "Interface_air bubble_food.png"); }
};
