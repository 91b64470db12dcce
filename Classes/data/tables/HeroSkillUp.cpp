/*
 * Loads the limits and combat power of hero skills, one line per skill level, and looks them up by
 * quality and level. The table's line order is the level.
 */
#include "data/tables/HeroSkillUp.h"

#include "data/tables/TableLine.h"

void HeroSkillUp::init() {
    forEachLine("vrl_hero_skillup.csv", Header::NamesOnly, [this](const TableLine& line) {
        const auto read = [&](const std::string& quality) {
            // For "good" the columns are "goodexp" and "goodCombatPower".
            return Step{line.number(quality + "exp"), line.number(quality + "CombatPower")};
        };
        m_levels.push_back({read("normal"), read("good"), read("rare"), read("epic")});
    });
}

int HeroSkillUp::getLimitExp(int quality, int skillLevel) const {
    return step(quality, skillLevel).limitExp;
}

int HeroSkillUp::getCombatPower(int quality, int skillLevel) const {
    return step(quality, skillLevel).combatPower;
}

HeroSkillUp::Step HeroSkillUp::step(int quality, int skillLevel) const {
    // Levels and qualities count from 1: level 3 and quality 2 read m_levels[2][1]. Anything out
    // of range gives an empty step.
    if (skillLevel < 1 || skillLevel > getMaxSkillLevel()) return {};
    const auto& steps = m_levels[skillLevel - 1];
    return quality >= 1 && quality <= std::ssize(steps) ? steps[quality - 1] : Step{};
}
