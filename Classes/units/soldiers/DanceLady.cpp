/*
 * Turns the attack cycle of a soldier into healing. findTarget() names an ally as the goal, the
 * inherited update brings her within range, and attackEffect() then heals through treatYou() or
 * drops the goal. With the goal gone, the next search chooses the ally who needs her then.
 */
#include "units/soldiers/DanceLady.h"

#include "pub/AudioInfo.h"
#include "units/AIUtil.h"
#include "units/Battlefield.h"
#include "units/EffectUtil.h"

using namespace Battlefield;

namespace {

// Where the middle of the effect's canvas lies from the point that it heals.
constexpr Vec2 kEffectOffset{176, -160};

bool isWounded(const BaseAI* unit) {
    return unit->getHp() < unit->getMaxHp();
}

}  // namespace

bool DanceLady::init(int code, int level, int side) {
    if (!SoldierBase::init(code, level, side)) return false;
    takeTraits({.attackSound = Sound::kDanceLadyHeal,
                .bodyHeight = 100,
                .hpBarLift = 140,
                .shadowScale = 0.8f,
                .shadowOpacity = kFaintShadow,
                .cheerSeconds = 1});
    return true;
}

Goal DanceLady::findTarget(bool) {
    const auto allies = unitsWhere([this](const BaseAI* unit) {
        return unit != this && unit->getSide() == m_side && AIUtil::canBeat(this, unit);
    });
    // Wounded allies come first; with none, she takes the nearest ally in full health and so stays
    // with the troop. Only when no ally passes the filter is there no goal.
    BaseAI* patient = nearestAmong(allies, getPosition(), [](const BaseAI* unit, float) { return isWounded(unit); });
    if (!patient) patient = nearestAmong(allies, getPosition(), [](const BaseAI*, float) { return true; });
    if (!patient) return std::nullopt;
    return AIUtil::isInRange(this, m_stats.attackRange, patient) ? GoalRoad{.target = patient}
                                                                 : roadS2(patient, kLongSearch);
}

void DanceLady::attackEffect() {
    const BaseAI* patient = getLiveTarget();
    if (!patient || !isWounded(patient)) {
        // A healed patient is still a live target, and update() searches only without one, so the
        // goal must be dropped here.
        m_goalRoad.reset();
    } else if (landsBlow()) {
        treatYou(patient->getPosition());
    }
}

void DanceLady::treatYou(Vec2 point) {
    playAttackSound();
    underUnits().runEffect(act::sequence(EffectUtil::dlTreatExplodeEffect(), act::fadeOut(0.02f)),
                           point + kEffectOffset);
    AIUtil::explodeTreat(this, point);
    addAngry(kAngerPerHit, true);
}
