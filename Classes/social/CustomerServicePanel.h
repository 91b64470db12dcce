#pragma once

#include "ui/MenuBase.h"

// The feedback form.
// PENDING: social
class CustomerServicePanel : public MenuBase {
public:
    static CustomerServicePanel* create() { return nullptr; }
};
