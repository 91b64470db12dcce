#pragma once

#include "units/Building.h"

// The hidden tower, which shows itself when an attacker comes near.
class Tesla : public Building {
public:
    bool init(int level);

    void reveal();
};
