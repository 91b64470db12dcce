/*
 * Looks for an intruder at intervals during war and fires a rocket at it. update stores the find
 * in m_target before calling attackEffect, which reads it unchecked; the damage and the burst
 * sound wait for attackExplode, when the rocket arrives.
 */
#include "units/towers/FireworksTower.h"

#include "pub/AudioUtils.h"
#include "pub/Util.h"
#include "units/Battlefield.h"
#include "units/projectiles/BulletUtil.h"

using namespace Battlefield;

namespace {
constexpr int kSearchMs = 500;
}

bool FireworksTower::init(int level) {
    scheduleUpdate();
    return Building::init(Code::FireworksTower, level, 3);
}

void FireworksTower::update(float) {
    if (!isTicking() || !troopsLayer().m_inWar || !isDue(m_lastSearchTime, Util::millisecondNow(), kSearchMs)) return;
    if (BaseAI* intruder = findIntruder()) {
        m_target = intruder;
        attackEffect();
    }
}

void FireworksTower::attackEffect() {
    if (!takeShot()) return;
    // The end point is fixed at launch. The duration grows with distance, 300 pixels giving 600,
    // so near and far rockets fly equally fast.
    const BulletUtil::Flight flight{.start = getPosition() + Vec2{0, 60},
                                    .end = m_target->getPosition() + Vec2{0, 170},
                                    .duration = 2 * static_cast<int>(distance(*this, *m_target)),
                                    .height = 4};
    BulletUtil::fireBullet(overUnits(), Sprite::create("fireWorksTower_bullt00001.png"), flight,
                           {this, [this] { attackExplode(); }});
}

void FireworksTower::attackExplode() {
    hurtYou();
    AudioUtils::playSound(Sound::kRocketBurst);
}
