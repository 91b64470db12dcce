#pragma once

#include "ui/MenuBase.h"

// The activity centre.
// PENDING: social
class MessageMainPanel : public MenuBase {
public:
    static constexpr int kDefaultTab = 0;
    static constexpr int kLimitedTab = 2;
    static constexpr int kDayRechargeTab = 3;

    static MessageMainPanel* create(int /*tab*/) { return nullptr; }
    bool showsDayRecharge() const { return false; }
};
