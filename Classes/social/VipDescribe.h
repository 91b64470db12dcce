#pragma once

#include "ui/MenuBase.h"

// The privileges of every VIP level, a page for each.
class VipDescribe : public MenuBase {
public:
    static VipDescribe* create() { return make<VipDescribe>(); }
    bool init();
};
