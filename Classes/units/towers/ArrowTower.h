#pragma once

#include "units/Building.h"

// A tower manned by archers.
class ArrowTower : public Building {
public:
    bool init(int level);

    void showAsSite() override;
};
