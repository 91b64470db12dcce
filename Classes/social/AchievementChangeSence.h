#pragma once

// The jumpType column of the achievement and advice tables.
namespace Jump {
enum : int {
    FinishNow = 1,
    Upgrade,
    Campaign,
    Shop,
    ClearObstacle,
    Train,
    MakeSpell,
    Research,
    Heroes,
    Vip = 11,
    Talents = 13,
    Territory,
    Arena,
    Invasion,
    HeroExp,
};
}

// The jumpTarget of Jump::Heroes.
namespace HeroJump {
enum : int { Skills = 1, Recruit, Souls, Stars };
}

// Leads the player to where an achievement or task is done.
class AchievementChangeSence {
public:
    static void jump(int code, int level);
    // Closes every panel and, if the jump is one to a building of the town, makes it and answers true.
    static bool jumpIntoTown(int type, int target);

    // The soldier that the next barracks window points at, or 0.
    static inline int m_trainSoilderCode = 0;
};
