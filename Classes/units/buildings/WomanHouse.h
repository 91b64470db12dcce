#pragma once

#include "units/Building.h"

// The workers' house: its level is the number of workers.
class WomanHouse : public Building {
public:
    bool init(int level) { return Building::init(Code::WomanHouse, level, 4); }
};
