#pragma once

#include "units/buildings/TrainingBuilding.h"

// Trains soldiers.
class Barrack : public TrainingBuilding {
public:
    bool init(int level);

    void sendSoldier();
    void refreshTimer();
};
