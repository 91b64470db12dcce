#pragma once

#include "units/Building.h"

// A building that works through a queue: the barracks, the lab and the spell forge.
class TrainingBuilding : public Building {
public:
    bool init(int code, int level, int size);

    virtual void initData();
    virtual void refreshSpeed();
};
