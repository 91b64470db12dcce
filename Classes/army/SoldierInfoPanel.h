#pragma once

#include "army/UnitCard.h"

// The card that describes a soldier. Even a touch beside it leaves the barracks' window open.
class SoldierInfoPanel : public UnitCard {
public:
    static SoldierInfoPanel* create(int code, int level) { return make<SoldierInfoPanel>(code, level); }
    bool init(int code, int level) { return describe(code, level); }

    bool onTouchBegan(const Touch&) override { return true; }
};
