#pragma once

#include "ui/MenuBase.h"

// Tells a player who has used up an allowance how far it is to the next VIP level.
class RechargePanel : public MenuBase {
public:
    static RechargePanel* create() { return make<RechargePanel>(); }
    bool init();

    void closeAll() override { close(); }
};
