#pragma once

#include "units/Building.h"

// The army camp, where trained soldiers wait.
class Camp : public Building {
public:
    bool init(int level) { return Building::init(Code::Camp, level, 5); }

    // Every camp says whether the army is full.
    static void refreshAllStauts();
    void showFullStatus();
    void notFullStatus();

    // Where its soldiers stand: the footprint around the tent.
    std::vector<CPosition> myFreeGrids() const override;
    void updateOK(Node* sender) override;
};
