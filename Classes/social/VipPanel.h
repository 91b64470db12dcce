#pragma once

#include "ui/MenuBase.h"

// The VIP levels and their benefits.
// PENDING: social
class VipPanel : public MenuBase {
public:
    static VipPanel* create() { return make<VipPanel>(); }
};
