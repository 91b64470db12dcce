#pragma once

#include "units/Building.h"

// The beacon tower, which holds what the territory towns deliver.
class Fenghuotai : public Building {
public:
    bool init(int level);

    void refreshStatus();
    void refreshStatusTip();

protected:
    void showLoss() override { refreshStatus(); }
};
