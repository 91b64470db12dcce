#pragma once

#include "ui/MenuBase.h"

// Recruiting with souls.
// PENDING: hero
class SoulBox : public MenuBase {
public:
    static SoulBox* create() { return nullptr; }
};
