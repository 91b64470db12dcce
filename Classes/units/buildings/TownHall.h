#pragma once

#include "units/Building.h"

// The town hall, whose level unlocks buildings and features.
class TownHall : public Building {
public:
    bool init(int level) { return Building::init(Code::TownHall, level, 4); }

    void updateOK(Node* sender) override;
};
