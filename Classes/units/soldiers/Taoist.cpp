/*
 * Fights with a fireball whose damage is dealt on arrival: attackEffect launches it and sets
 * m_shotInFlight, and hurtYou runs as its callback.
 */
#include "units/soldiers/Taoist.h"

#include "pub/AudioInfo.h"
#include "units/AIUtil.h"
#include "units/Battlefield.h"
#include "units/projectiles/ArrowBullet.h"

using namespace Battlefield;

namespace {

constexpr float kFireballSpeed = 900;
constexpr float kTowerSplashRadius = 150;

}  // namespace

bool Taoist::init(int code, int level, int side) {
    if (!SoldierBase::init(code, level, side)) return false;
    takeTraits({.attackSound = Sound::kTaoistAttack});
    return true;
}

void Taoist::attackEffect() {
    if (!landsBlow()) return;
    BaseAI* target = getTarget();
    if (!target) return;
    ArrowBullet::create(getPositionInBattleField(), aimPoint(*target, 13), Sprite::create("fireball00000.png"),
                        kFireballSpeed, {this, [this] { hurtYou(); }});
    m_shotInFlight = true;
}

void Taoist::hurtYou() {
    // Cleared before the target is checked, so a target that died meanwhile does not leave the
    // flag set.
    m_shotInFlight = false;
    if (!getLiveTarget()) return;
    SoldierBase::hurtYou();

    // Fetched again, since the blow above may have changed the target.
    const BaseAI* target = getTarget();
    if (!target || !isOnTower()) return;
    // The list is complete before anyone is hurt; the target is left out because the base class
    // has already hit it.
    const auto bystanders = unitsWhere([&](const BaseAI* unit) {
        return unit != target && isSoldier(*unit) && AIUtil::canAttack(this, unit) &&
               distance(*unit, *target) <= kTowerSplashRadius;
    });
    for (BaseAI* unit : bystanders) unit->hurtMe(m_stats.damagePerHit);
}
