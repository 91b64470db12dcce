/*
 * Reckons how heroes and their skills gain experience and levels, and what stars and souls cost. A
 * fight's experience is split by fightShare, fitted to one hero by fightGain or sweepGain, and
 * spent on levels by afterFight. Pills and skill materials go through afterPills and
 * afterMaterials instead, which treat a surplus differently. The functions take a Progress by
 * value and return the new one; costs and caps are read from the tables behind infos().
 */
#include "data/rules/HeroGrowth.h"

#include <algorithm>
#include <string>

#include "data/rules/Const.h"
#include "data/tables/Infos.h"

namespace HeroGrowth {
namespace {

constexpr int kLevelsPerTownHallLevel = 10;
constexpr int kQuickLearnerTalent = 18;
constexpr int kExpPercentByStars[] = {50, 60, 80, 100};

// The quick learner's factor in per cent; none for any other talent.
std::optional<int> quickLearnerPercent(int talentType, int talentLevel) {
    // The talent is checked before the table is asked, so the lookup sees only a valid pair of
    // type and level.
    if (talentType != kQuickLearnerTalent || !Const::isTalent(talentType, talentLevel)) return std::nullopt;
    return infos().talentInfo->getFactorByTalentCodeLevel(talentType, talentLevel);
}

int halvedAbove(int gain, int level, int chapterId) {
    return isHalfExp(level, chapterId) ? gain / 2 : gain;
}

int expOfLevel(int level) {
    return infos().heroLvInfo->getHeroLvExp(level).exp;
}

}  // namespace

int fightShare(int64_t fightExp, int stars, int heroes) {
    if (heroes <= 0) return 0;
    const int percent = kExpPercentByStars[std::clamp(stars, 0, static_cast<int>(std::size(kExpPercentByStars)) - 1)];
    // Reckoned in 64 bits until the end: 1000 experience at two stars for three heroes is 1000 x
    // 80 / 100 / 3 = 266 each.
    return static_cast<int>(std::max<int64_t>(fightExp, 0) * percent / 100 / heroes);
}

bool isHalfExp(int heroLevel, int chapterId) {
    // The chapter is the first digit of the id, so 402 counts as chapter 4, where heroes above
    // level 90 learn half. A negative id counts as chapter 0, which halves for every hero above
    // level 0.
    const int chapter = chapterId < 0 ? 0 : std::to_string(chapterId).front() - '0';
    if (chapter <= 3) return heroLevel > 20 * chapter;
    return chapter <= 6 && heroLevel > 30 * (chapter - 1);
}

int fightGain(int share, int level, int talentType, int talentLevel, std::optional<int> chapterId) {
    const int gain = chapterId ? halvedAbove(share, level, *chapterId) : share;
    const std::optional<int> percent = quickLearnerPercent(talentType, talentLevel);
    return percent ? static_cast<int>(int64_t{gain} * *percent / 100) : gain;
}

int sweepGain(int share, int level, int talentType, int talentLevel, int chapterId) {
    const int gain = halvedAbove(share, level, chapterId);
    const std::optional<int> percent = quickLearnerPercent(talentType, talentLevel);
    // Not interchangeable with fightGain: float rounds where that one counts exactly.
    return percent ? static_cast<int>(static_cast<float>(gain) * (static_cast<float>(*percent) / 100)) : gain;
}

Progress afterFight(Progress hero, int gain, int townHallLevel) {
    if (hero.level < townHallLevel * kLevelsPerTownHallLevel) hero.exp += gain;
    while (gain > 0 && hero.level < levelCap(townHallLevel) && hero.exp >= expOfLevel(hero.level + 1)) {
        // The cost is that of the level being entered. If levels 4 and 5 take 100 and 150, a hero
        // at level 3 with 260 experience ends at level 5 with 10, given a cap of 5 or more.
        hero.exp -= expOfLevel(++hero.level);
    }
    return hero;
}

int expOfItem(int code) {
    return infos().skillInfo->geSkill(infos().heroInfo->getHeroModelData(code, 1, 1).skill, 1).addXP;
}

int levelCap(int townHallLevel) {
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
    // Bites only at the cap, since below it the loop has already left less than a full step.
    hero.exp = std::min(hero.exp, expToNextLevel(hero.level));
    return hero;
}

Progress afterMaterials(int quality, Progress skill, int gain) {
    const HeroSkillUp& table = *infos().heroSkillUp;
    skill.exp += gain;
    while (skill.level < table.getMaxSkillLevel() && skill.exp >= table.getLimitExp(quality, skill.level + 1)) {
        // At the highest skill level the surplus stays in exp, unlike with pills.
        skill.exp -= table.getLimitExp(quality, ++skill.level);
    }
    return skill;
}

int skillExpUpTo(int quality, int skillLevel) {
    int sum = 0;
    // Starts at 2 because getLimitExp takes the level being entered; level 1 therefore sums to 0.
    for (int level = 2; level <= skillLevel; ++level) sum += infos().heroSkillUp->getLimitExp(quality, level);
    return sum;
}

bool isRecruitable(const heroModelData& row) {
    return row.recruit != 0 && !Const::isMaterial(row.code) && !Const::isExpPill(row.code);
}

soulUpData nextStarCost(const heroModelData& row, int star) {
    // A hero without stars goes straight to the row's own star: with row.star 3, star 0 aims at 3
    // and star 3 at 4.
    return infos().heroSoul->getHeroSoulNeed(row.quality, star, std::max(row.star, star + 1));
}

int soulsOfWeekHero(int quality) {
    return infos().vrlConst->getConstValue(quality == Quality::Epic ? "soulbox.yellow" : "soulbox.perse");
}

}  // namespace HeroGrowth
