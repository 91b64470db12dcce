#pragma once

#include "units/Building.h"

// Fires rockets at flying attackers.
class FireworksTower : public Building {
public:
    bool init(int level);
};
