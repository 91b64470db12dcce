/*
 * Adds nothing to StorageBuilding but the arguments of its init.
 */
#pragma once

#include "units/buildings/StorageBuilding.h"

// Holds the player's food.
class FoodStorage : public StorageBuilding {
public:
    bool init(int level) { return StorageBuilding::init(Code::FoodStorage, level, 3); }
};
