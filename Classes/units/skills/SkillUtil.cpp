/*
 * Finds the row of a hero's skill and hands the cast to the model that the row names.
 */
#include "units/skills/SkillUtil.h"

#include "data/rules/FormulaUtil.h"
#include "data/tables/Infos.h"
#include "units/skills/SkillCast.h"

namespace {

// From model 1.
constexpr bool (SkillCast::*kModels[])() const = {
    &SkillCast::batchShoot1,
    &SkillCast::suckDamage2,
    &SkillCast::keepHealth,
    &SkillCast::startChangeAtkAtkspdSpeed,
    &SkillCast::oneAreaDamage,
    &SkillCast::thunderStrike,
    &SkillCast::aroundAreaDamage,
    &SkillCast::addSelfAtk,
    &SkillCast::addHurt,
    &SkillCast::brokenWide,
    &SkillCast::singleAttackInfluenceOneArea,
    &SkillCast::addHpAtk,
    &SkillCast::hurtAddHp,
    &SkillCast::addAngAtk,
};

}  // namespace

bool SkillUtil::releaseSkill(SoldierBase* hero) {
    if (!hero || hero->m_heroRow.skill == 0) return false;
    const skillModelData& row = infos().skillInfo->geSkill(hero->m_heroRow.skill, hero->m_skillLevel);
    // Models count from 1 and the table from 0: model 3 is entry 2, keepHealth. A model without an
    // entry is refused before the lookup.
    return Const::inRange(row.model, 1, std::size(kModels)) && (SkillCast(hero, row).*kModels[row.model - 1])();
}

void SkillUtil::setStun(const BaseAI* attacker, SoldierBase* target, int until) {
    // The level check applies to heroes alone; any other target is stunned outright.
    if (!Const::isHero(target->getCode()) || FormulaUtil::getStunPercent(attacker->getLv(), target->getLv()))
        target->setStunTime(until);
}

int SkillUtil::getMaxFrameInPlist(const std::string& sheet) {
    // SkillCast::frames takes this count as the number of pictures to play, so its sheets have to
    // hold one animation each.
    return static_cast<int>(Pictures::framesOf(sheet).size());
}
