/*
 * Sums a hero's combat power from separate parts for level, skill, stars and talent.
 */
#include "data/rules/HeroPower.h"

#include "data/rules/Const.h"
#include "data/tables/Infos.h"
#include "net/wire/TownRecords.h"

namespace {

struct Growth {
    float base;
    float perLevel;
};
constexpr Growth kGrowthByQuality[] = {{0, 0}, {40, 2.0f}, {58, 3.5f}, {80, 5.0f}, {120, 9.0f}};
constexpr int kPowerPerStar = 50;
constexpr int kPowerPerTalentLevel = 20;

}  // namespace

int heroPower(const _HeroDtoData& hero) {
    // A quality out of range takes the zero row, so its level adds nothing.
    const Growth growth =
        kGrowthByQuality[Const::inRange(hero.quality, Quality::Normal, Quality::Epic) ? hero.quality : 0];
    // Level 1 gives the bare base; the row {80, 5.0f} at level 10 gives 80 + 9 x 5 = 125.
    const int levelPart = static_cast<int>(growth.base + static_cast<float>(hero.level - 1) * growth.perLevel);
    const int skillPart = infos().heroSkillUp->getCombatPower(hero.quality, hero.skillLevel);
    return levelPart + skillPart + kPowerPerStar * hero.star + kPowerPerTalentLevel * (hero.talentLevel - 1);
}
