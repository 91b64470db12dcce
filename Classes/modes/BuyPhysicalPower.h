#pragma once

#include "ui/MenuBase.h"

// Sells stamina.
// PENDING: modes
class BuyPhysicalPower : public MenuBase {
public:
    static BuyPhysicalPower* create() { return make<BuyPhysicalPower>(); }
};
