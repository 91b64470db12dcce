#pragma once

#include "units/Building.h"

// A tower manned by a fire mage.
class UniverseTower : public Building {
public:
    bool init(int level);

    void showAsSite() override;
};
