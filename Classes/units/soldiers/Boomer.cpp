/*
 * Carries out a one-time attack: once the blow lands, the soldier sets off a blast at its target,
 * or where it stands if it has none, and dies in the same call.
 */
#include "units/soldiers/Boomer.h"

#include "pub/AudioInfo.h"
#include "units/AIFactory.h"
#include "units/AIUtil.h"
#include "units/Battlefield.h"
#include "units/EffectUtil.h"

using namespace Battlefield;

bool Boomer::init(int code, int level, int side) {
    if (!SoldierBase::init(code, level, side)) return false;
    takeTraits({.attackSound = Sound::kExplosion, .attackFrame = 3, .cheerSeconds = 2});
    return true;
}

void Boomer::attackEffect() {
    if (!landsBlow(400)) return;
    const BaseAI* target = getTarget();
    const Vec2 point = target ? target->getPosition() : getPosition();
    AIFactory::getInstance()->checkPlistInit("22001-boom.plist");
    // The blast runs in overUnits() and not on the soldier, who is destroyed a few lines on.
    overUnits().runEffect(EffectUtil::animateEffect("zhadanbing-%d.png", 11, 0.1f, 1, true), point);
    if (target) AIUtil::explodeHurt(this, point);

    playAttackSound();
    m_hp = 0;
    destroy();
    shake(8);
}
