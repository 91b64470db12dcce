#pragma once

#include "ui/MenuBase.h"

// Invites the player to raise their VIP level.
// PENDING: social
class RechargePanel : public MenuBase {
public:
    static RechargePanel* create() { return make<RechargePanel>(); }
};
