#pragma once

#include "ui/MenuBase.h"

struct _Achivement;

// Announces a completed achievement.
// PENDING: social
class AchievementsReached : public MenuBase {
public:
    static AchievementsReached* create(const _Achivement& /*achievement*/, int /*index*/) { return nullptr; }
    static bool isGettingReward() { return false; }
};
