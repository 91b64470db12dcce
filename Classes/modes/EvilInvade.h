#pragma once

#include "ui/MenuBase.h"

// The next enemy invasion and its reward.
// PENDING: modes
class EvilInvade : public MenuBase {
public:
    static EvilInvade* create() { return nullptr; }
};
