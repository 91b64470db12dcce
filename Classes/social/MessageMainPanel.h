#pragma once

#include "ui/MenuBase.h"

// The activity centre.
// PENDING: social
class MessageMainPanel : public MenuBase {
public:
    static MessageMainPanel* create(int /*tab*/) { return nullptr; }
    bool showsDayRecharge() const { return false; }
};
