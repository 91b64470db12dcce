#include "data/rules/HeroGrowth.h"

#include <algorithm>

#include "data/rules/Const.h"
#include "data/tables/Infos.h"

namespace HeroGrowth {

int expOfItem(int code) {
    return infos().skillInfo->geSkill(infos().heroInfo->getHeroModelData(code, 1, 1).skill, 1).addXP;
}

int levelCap(int townHallLevel) {
    constexpr int kLevelsPerTownHallLevel = 10;
    return std::min(townHallLevel * kLevelsPerTownHallLevel, infos().heroLvInfo->getMaxLevel());
}

int expToNextLevel(int level) {
    return infos().heroLvInfo->getHeroLvExp(std::min(level + 1, infos().heroLvInfo->getMaxLevel())).exp;
}

Progress afterPills(Progress hero, int gain, int townHallLevel) {
    hero.exp += gain;
    while (hero.level < levelCap(townHallLevel) && hero.exp >= expToNextLevel(hero.level)) {
        hero.exp -= expToNextLevel(hero.level++);
    }
    hero.exp = std::min(hero.exp, expToNextLevel(hero.level));
    return hero;
}

Progress afterMaterials(int quality, Progress skill, int gain) {
    const HeroSkillUp& table = *infos().heroSkillUp;
    skill.exp += gain;
    while (skill.level < table.getMaxSkillLevel() && skill.exp >= table.getLimitExp(quality, skill.level + 1)) {
        skill.exp -= table.getLimitExp(quality, ++skill.level);
    }
    return skill;
}

int skillExpUpTo(int quality, int skillLevel) {
    int sum = 0;
    for (int level = 2; level <= skillLevel; ++level) sum += infos().heroSkillUp->getLimitExp(quality, level);
    return sum;
}

bool isRecruitable(const heroModelData& row) {
    return row.recruit != 0 && !Const::isMaterial(row.code) && !Const::isExpPill(row.code);
}

soulUpData nextStarCost(const heroModelData& row, int star) {
    return infos().heroSoul->getHeroSoulNeed(row.quality, star, std::max(row.star, star + 1));
}

int soulsOfWeekHero(int quality) {
    return infos().vrlConst->getConstValue(quality == Quality::Epic ? "soulbox.yellow" : "soulbox.perse");
}

}  // namespace HeroGrowth
