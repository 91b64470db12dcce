/*
 * Plays the launch, flight and explosion of a lantern as a chain in which each stage starts the
 * next when it ends. attackEffect leads to readyShoot, then shootX, then toFight, which does the
 * damage and calls afterFight. If a stage did not finish, the trap would stay on the map.
 */
#include "units/traps/OncePageryMandarin.h"

#include "pub/AudioUtils.h"
#include "units/Battlefield.h"
#include "units/EffectUtil.h"
#include "units/projectiles/TrackBullet.h"

using namespace Battlefield;

namespace {
constexpr size_t kMostVictims = 100;
}

bool OncePageryMandarin::init() {
    if (!OnceBuilding::init(Code::PageryMandarin, 1, 1)) return false;
    m_effectNode->setPositionY(-4);
    if (!troopsLayer().m_inWar) {
        // At peace the animated effect node stands in for the body.
        m_body->setVisible(false);
        m_effectNode->runAction(EffectUtil::animate4PageryMandarinEffect("kmd-%d.png"));
    }
    return true;
}

void OncePageryMandarin::attackEffect() {
    // The base class has just shown the body; the effect node takes its place.
    m_body->setVisible(false);
    m_shadow = place(Sprite::create("so-shadow.png"), {.z = m_effectNode->getZOrder() - 1, .scale = 0.5f});
    m_shadow->setOpacity(100);
    m_effectNode->runAction(act::sequence(EffectUtil::animateEffect("kmd-%d.png", 3, 0.3f, 1, true, 1024), act::hide(),
                                          act::call([this] { readyShoot(); })));
}

void OncePageryMandarin::readyShoot() {
    const float zoom = mainScene().m_allWarLayer->getScale();
    // Time and height both follow the map's scale: at 0.5 the lantern jumps 20 high in 0.4
    // seconds.
    overUnits()
        .place(Sprite::create("11008-1-bullet.png"), {.at = getPosition() + Vec2{0, 50}, .scale = 0.5f})
        ->runAction(act::sequence(act::jumpBy(0.8f * zoom, {}, 40 * zoom),
                                  act::call(Callback{this, &OncePageryMandarin::shootX})));
}

void OncePageryMandarin::shootX(Node* lantern) {
    m_shadow->removeFromParent();
    TrackBullet::create(lantern, m_target, {this, [this, lantern] { toFight(lantern->getPosition()); }});
}

void OncePageryMandarin::toFight(Vec2 impact) {
    AudioUtils::playSound(Sound::kExplosion);
    playOverUnits(EffectUtil::animate4feiyingbzEffect(), impact, 2);
    std::vector<BaseAI*> victims = enemiesWithin(m_trap.damageRadius);
    // The minimum keeps resize from growing a short list with null pointers.
    victims.resize(std::min(victims.size(), kMostVictims));
    for (BaseAI* unit : victims) unit->hurtMe(m_trap.damage);
    afterFight();
}
