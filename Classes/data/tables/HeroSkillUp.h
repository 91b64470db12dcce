#pragma once

#include <array>

#include "data/tables/InfoBase.h"

// The experience limit and combat power of each skill level, by hero quality; 0 outside the table.
class HeroSkillUp : public InfoBase {
public:
    using InfoBase::InfoBase;
    void init();

    int getLimitExp(int quality, int skillLevel) const;
    int getCombatPower(int quality, int skillLevel) const;
    int getMaxSkillLevel() const { return static_cast<int>(m_levels.size()); }

private:
    struct Step {
        int limitExp = 0;
        int combatPower = 0;
    };

    Step step(int quality, int skillLevel) const;

    std::vector<std::array<Step, 4>> m_levels;
};
