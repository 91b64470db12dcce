#pragma once

#include "ui/MenuBase.h"

// Announces a completed achievement.
// PENDING: social
class AchievementsReached : public MenuBase {
public:
    static bool isGettingReward() { return false; }
};
