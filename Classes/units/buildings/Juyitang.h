#pragma once

#include "units/Building.h"

// The hero hall.
class Juyitang : public Building {
public:
    bool init(int level);

    void updateStarUpStatus();
    void showTips(int kind);
    void clearTips();
};
