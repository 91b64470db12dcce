#pragma once

#include "units/buildings/TrainingBuilding.h"

// Trains soldiers.
class Barrack : public TrainingBuilding {
public:
    bool init(int level);

    void sendSoldier();
    // Cancels the scheduled send of the batched training orders, sends them and empties the batch.
    void sendPendingTrainingNow() {}  // PENDING: army
    void refreshTimer();
};
