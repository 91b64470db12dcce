#pragma once

#include "ui/MenuBase.h"

// The tasks and achievements.
// PENDING: social
class AchievementPanel : public MenuBase {
public:
    static AchievementPanel* create() { return nullptr; }
};
