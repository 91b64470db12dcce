#pragma once

#include "ui/MenuBase.h"

// Advice on how to grow stronger.
// PENDING: social
class BeStronger : public MenuBase {
public:
    static BeStronger* create(int /*page*/) { return nullptr; }
};
