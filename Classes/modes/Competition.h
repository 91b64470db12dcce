#pragma once

#include "ui/MenuBase.h"

// The arena.
// PENDING: modes
class Competition : public MenuBase {
public:
    static Competition* create() { return make<Competition>(); }
};
