/*
 * Applies damage, healing and timed effects to the units around a point. Blasts and the healer's
 * splash measure straight distance, while spells that help attackers use the flattened ellipse of
 * isInRange. Lasting effects are kept as millisecond stamps on the soldiers, and wall-jump zones
 * as entries in AIFactory's shared list, which spell4TYJW fills and ifIamInJumpingArea reads and
 * prunes.
 */
#include "data/tables/Infos.h"
#include "pub/Util.h"
#include "units/AIFactory.h"
#include "units/AIUtil.h"
#include "units/Battlefield.h"
#include "units/towers/NoManTower.h"

using namespace Battlefield;

namespace {

constexpr int kMostHousingThrown = 4;
constexpr float kHalfCell = 50 * kRangeScale;

// Callers deal their damage first, so the isAlive test keeps units that the blast has just killed
// from being thrown.
void throwBack(BaseAI* unit, Vec2 from) {
    SoldierBase* soldier = asSoldier(unit);
    if (isAlive(soldier) && !soldier->isHeroic() && soldier->m_stats.housingSpace <= kMostHousingThrown)
        soldier->hitToBeFly(from);
}

// Measures to a unit's position, with no allowance for a building's size, unlike the Blast version
// of explodeHurt.
std::vector<BaseAI*> enemiesAround(const BaseAI* attacker, Vec2 point, int radius) {
    return unitsWhere([&](const BaseAI* unit) {
        return AIUtil::canAttack(attacker, unit) && point.distanceTo(unit->getPosition()) <= radius;
    });
}

const spellModelData& playersSpell(int code) {
    return infos().spellInfo->getSpellModelData(code, Util::getLevelBySoldierSpellCode(code));
}

// Works on a copy of the layer's list, so erasing here takes no soldier off the map.
std::vector<SoldierBase*> attackersUnder(const spellModelData& spell, Vec2 point) {
    std::vector<SoldierBase*> soldiers = troopsLayer().getChildrenSoldier();
    std::erase_if(soldiers, [&](const SoldierBase* soldier) {
        return soldier->getSide() != Side::Attacker || !AIUtil::isInRange(point, spell.radius, soldier->getPosition());
    });
    return soldiers;
}

}  // namespace

void AIUtil::explodeHurt(const Blast& blast) {
    // The victims are gathered before the first hurtMe, so a death cannot disturb the search.
    const auto victims = unitsWhere([&](BaseAI* unit) {
        if (unit->getSide() == blast.sideToSpare || unit->getAiId() == blast.idToSpare || isScenery(*unit))
            return false;
        if (blast.groundOnly && isAirborne(*unit)) return false;
        const Building* building = asBuilding(unit);
        // A building of size 4 is hit from 4 * kHalfCell farther away than a soldier at the same
        // spot.
        return blast.centre.distanceTo(unit->getPosition()) <=
               blast.radius + (building ? building->getSize() * kHalfCell : 0);
    });
    for (BaseAI* unit : victims) {
        unit->hurtMe(blast.damage);
        if (blast.knocksBack) throwBack(unit, blast.centre);
    }
}

bool AIUtil::explodeHurt(NoManTower* tower, Vec2 point) {
    const buildingModelData& row = tower->getModel();
    bool killedTarget = false;
    for (BaseAI* unit : enemiesAround(tower, point, row.damageRadius)) {
        if (unit->hurtMe(row.damagePerHit) <= 0 && unit == tower->getTarget()) killedTarget = true;
        throwBack(unit, point);
    }
    return killedTarget;
}

bool AIUtil::explodeHurt(SoldierBase* soldier, Vec2 point) {
    const soldierModelData& stats = soldier->m_stats;
    // Read before the loop, because clearAIFindTargetCache makes soldiers drop a dead target and
    // the comparison needs the one aimed at.
    const BaseAI* target = soldier->getTarget();
    bool killedTarget = false;
    for (BaseAI* unit : enemiesAround(soldier, point, stats.damageRadius)) {
        const float factor = soldier->isFavourite(unit->getCode()) ? stats.preferedTargetDamageMod : 1;
        // The product is cut to a whole number: 25 damage with a factor of 1.5 deals 37.
        if (unit->hurtMe(static_cast<int>(stats.damagePerHit * factor)) <= 0 && unit == target) killedTarget = true;
    }
    return killedTarget;
}

void AIUtil::explodeTreat(SoldierBase* healer, Vec2 point) {
    for (SoldierBase* ally : troopsLayer().getChildrenSoldier()) {
        // canBeat rather than canAttack, which would refuse an ally.
        const bool reached =
            canBeat(healer, ally) && point.distanceTo(ally->getPosition()) <= healer->m_stats.damageRadius;
        if (reached && ally->getSide() == healer->getSide()) ally->treatMe(healer->m_stats.damagePerHit, false);
    }
}

void AIUtil::spell4JSTJ(Vec2 point) {
    const spellModelData& spell = playersSpell(Code::RockSpell);
    explodeHurt({.sideToSpare = Side::Attacker,
                 .radius = spell.damageRadius,
                 .damage = spell.damage,
                 .centre = point,
                 .groundOnly = spell.groundTrigger && !spell.airTrigger});
    shake(8);
}

void AIUtil::spell4Cure(Vec2 point) {
    const spellModelData& spell = playersSpell(Code::HealSpell);
    for (SoldierBase* soldier : attackersUnder(spell, point)) {
        soldier->treatMe(spell.damage, false);
        soldier->m_healGlowTime = Util::millisecondNow();
    }
}

void AIUtil::spell4SBTJ(Vec2 point) {
    for (SoldierBase* soldier : attackersUnder(playersSpell(Code::RageSpell), point))
        soldier->m_divineBuffTime = Util::millisecondNow();
}

void AIUtil::spell4TYJW(Vec2 point) {
    const spellModelData& spell = playersSpell(Code::JumpSpell);
    // With 10 hits 1000 ms apart, the zone ends 10000 ms from now.
    AIFactory::getInstance()->m_wallJumpZones.push_back(
        {point, Util::millisecondNow() + spell.numberOfHits * spell.timeBetweenHitsMS, spell.radius});
    // The zone must be in the list by now, since ifIamInJumpingArea looks there for it.
    for (SoldierBase* soldier : troopsLayer().getChildrenSoldier()) ifIamInJumpingArea(soldier);
}

bool AIUtil::ifIamInJumpingArea(SoldierBase* soldier) {
    const int now = Util::millisecondNow();
    auto& zones = AIFactory::getInstance()->m_wallJumpZones;
    // Expired zones go before the side test, so a defender's call prunes the list too.
    std::erase_if(zones, [now](const SkillTenYunJiaWuBean& zone) { return zone.endTime <= now; });
    if (soldier->getSide() != Side::Attacker) return false;
    for (const SkillTenYunJiaWuBean& zone : zones) {
        if (!isInRange(zone.centre, zone.radius, soldier->getPosition())) continue;
        // Stamped before setTaget, so that the new plan can already count on crossing walls.
        soldier->m_wallCrossTime = now;
        soldier->setTaget();
        return true;
    }
    return false;
}
