/*
 * Finds, drops and hurts the target for towers that shoot, and keeps their shot clock.
 */
#include "units/towers/ShootingTower.h"

#include "pub/Util.h"
#include "units/AIUtil.h"
#include "units/Battlefield.h"

BaseAI* ShootingTower::findIntruder() const {
    return AIUtil::getNearestIntruder(this, m_model.minAttackRange, m_model.attackRange);
}

void ShootingTower::dropDeadTarget() {
    if (m_target.isSet() && !Battlefield::isAlive(m_target)) m_target = nullptr;
}

bool ShootingTower::takeShot() {
    return Battlefield::isDue(m_lastShotTime, Util::millisecondNow(), m_model.attackSpeed - 1);
}

void ShootingTower::hurtYou() {
    if (m_target) m_target->hurtMe(m_model.damagePerHit);
    // A target killed by this hit is dropped at once, not at the next update.
    dropDeadTarget();
}
