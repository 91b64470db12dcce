/*
 * Separates the shot from the hit. attackEffect() sends off a volley of ArrowBullets, each of
 * which calls hurtYou() on arrival; m_arrowsInFlight counts them down, and m_shotInFlight stays
 * set until the count is 0. Anger and the clearing of the volley's damage factor wait for that
 * last arrow.
 */
#include "units/soldiers/Shooter.h"

#include "pub/AudioInfo.h"
#include "units/Battlefield.h"
#include "units/EffectUtil.h"
#include "units/projectiles/ArrowBullet.h"

using namespace Battlefield;

namespace {

constexpr int kBladeThrower = 25003;
constexpr int kArcherPrincess = 25043;
constexpr float kStartSpread = 10;
constexpr float kEndSpread = 26;

struct Missile {
    const char* frames;  // null for the plain arrow
    float speed;
};

// The two special codes are tested first, so isHeroic() decides only for the rest.
Missile missileOf(const Shooter& archer) {
    if (archer.getCode() == kBladeThrower) return {"daog-%d.png", 900};
    if (archer.getCode() == kArcherPrincess) return {"25043-%d.png", 900};
    return archer.isHeroic() ? Missile{"fire-arrow%d.png", 850} : Missile{nullptr, 1000};
}

Sprite* spriteOf(const Missile& missile) {
    if (!missile.frames) return Sprite::create("arrow00000.png");
    auto* sprite = Sprite::create();
    sprite->runAction(EffectUtil::animateEffect(missile.frames, 2, 0.1f, kForever, true));
    return sprite;
}

}  // namespace

bool Shooter::init(int code, int level, int side) {
    if (!SoldierBase::init(code, level, side)) return false;
    if (isHeroic()) m_shotHeight = 46;
    if (m_stats.isFlying) {
        takeTraits({.attackSound = Sound::kShooterAttack,
                    .bodyHeight = 120,
                    .hpBarLift = 150,
                    .shadowScale = 1.5f,
                    .shadowOpacity = kFaintShadow});
        // Comes after takeTraits(), which sets m_bodyHeight to 120; z 0 keeps the cloud behind the
        // body, which has 1.
        Sprite* cloud = place(Sprite::create(), {.at = {0, m_bodyHeight}, .z = 0});
        cloud->setOpacity(220);
        cloud->runAction(EffectUtil::animateEffect("aiyun-0000%d.png", 3, 0.35f, kForever, true));
    } else {
        takeTraits({.attackSound = Sound::kShooterAttack});
    }
    return true;
}

void Shooter::attackEffect() {
    if (!landsBlow(0)) return;
    BaseAI* target = getLiveTarget();
    if (!target) return;

    const Missile missile = missileOf(*this);
    const Vec2 aim = aimPoint(*target, m_shotHeight * 0.5f);
    Vec2 start = getPositionInBattleField() + Vec2{0, m_bodyHeight + m_shotHeight};
    // The raised count is used up here, so the next volley has one arrow again; a count below 1
    // still shoots one.
    m_arrowsInFlight = std::max(1, std::exchange(m_arrowsPerVolley, 1));
    for (int arrow = 0; arrow < m_arrowsInFlight; ++arrow) {
        // Three arrows get -1, 0 and 1, which moves their aim by -26, 0 and 26 on both axes.
        const int fromMiddle = arrow - m_arrowsInFlight / 2;
        const Vec2 fan{fromMiddle, fromMiddle};
        start += fan * kStartSpread;
        ArrowBullet::create(start, aim + fan * kEndSpread, spriteOf(missile), missile.speed,
                            {this, [this] { hurtYou(); }});
    }
    m_shotInFlight = true;
}

void Shooter::hurtYou() {
    // Counted down before the base call, so that isLastOfVolley() already holds while the last
    // arrow's hit is dealt with.
    m_shotInFlight = --m_arrowsInFlight > 0;
    SoldierBase::hurtYou();
    if (!m_shotInFlight) m_damageFactors.erase(m_aiId);
}

void Shooter::addAngry(int, bool) {
    if (isLastOfVolley()) SoldierBase::addAngry(kAngerPerHit, true);
}
