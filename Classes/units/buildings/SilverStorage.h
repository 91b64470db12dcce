/*
 * Leaves all behaviour to StorageBuilding and only chooses the arguments for its init.
 */
#pragma once

#include "units/buildings/StorageBuilding.h"

// Holds the player's silver.
class SilverStorage : public StorageBuilding {
public:
    bool init(int level) { return StorageBuilding::init(Code::SilverStorage, level, 3); }
};
