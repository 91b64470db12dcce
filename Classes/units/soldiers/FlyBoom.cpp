/*
 * Drops a bomb on each landed blow and settles the damage when it reaches the ground.
 * attackEffect() starts the bomb's fall, boomOK() runs at its end, and destroy() lets the body
 * drop before die() is called.
 */
#include "units/soldiers/FlyBoom.h"

#include "pub/AudioInfo.h"
#include "pub/Util.h"
#include "units/AIUtil.h"
#include "units/Battlefield.h"
#include "units/EffectUtil.h"

using namespace Battlefield;

bool FlyBoom::init(int code, int level, int side) {
    if (!SoldierBase::init(code, level, side)) return false;
    takeTraits({.attackSound = Sound::kFlyBoomAttack,
                .bodyHeight = 120,
                .hpBarLift = 150,
                .shadowOpacity = kFaintShadow,
                .cheerSeconds = 1});
    return true;
}

void FlyBoom::attackEffect() {
    if (!landsBlow()) return;
    place(Sprite::create("boom-bullet.png"), {.at = m_body->getPosition()})
        ->runAction(act::sequence(act::moveTo(0.2f, {}), act::call([this] { boomOK(); }), act::removeSelf()));
    playAttackSound();
}

void FlyBoom::boomOK() {
    // The target is looked up again, as it may have died during the 0.2 seconds of the fall; then
    // the blast is shown without damage or anger.
    if (const BaseAI* target = getLiveTarget()) {
        if (AIUtil::explodeHurt(this, target->getPosition())) m_goalRoad.reset();
        addAngry(kAngerPerHit, true);
    }
    playOverUnits(EffectUtil::animate4feiyingbzEffect(), getPosition());
    shake(8);
}

void FlyBoom::destroy() {
    if (m_deathTime != 0) return;
    m_deathTime = Util::millisecondNow();
    m_body->runAction(act::sequence(act::scaleTo(0.05f, 1.7f),
                                    act::together(act::moveBy(0.25f, {0, -m_bodyHeight}), act::scaleTo(0.25f, 0.3f))));
    // The body's fall takes 0.05 + 0.25 = 0.3 seconds, so die() at 0.4 comes after its end.
    runAction(act::sequence(act::delay(0.4f), act::call([this] { die(); })));
}
