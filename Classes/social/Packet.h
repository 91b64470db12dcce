#pragma once

#include "ui/MenuBase.h"

// The bag.
// PENDING: social
class Packet : public MenuBase {
public:
    static Packet* create() { return nullptr; }
};
