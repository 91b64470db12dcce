#pragma once

#include "ui/MenuBase.h"

// The war reports.
// PENDING: modes
class WarreportSystem : public MenuBase {
public:
    static WarreportSystem* create(int /*tab*/) { return make<WarreportSystem>(); }
};
