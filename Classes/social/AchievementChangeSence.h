#pragma once

// Leads the player to where an achievement or task is done.
// PENDING: social
class AchievementChangeSence {
public:
    // The soldier that the next barracks window points at, or 0.
    static inline int m_trainSoilderCode = 0;
};
