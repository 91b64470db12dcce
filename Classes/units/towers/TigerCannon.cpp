/*
 * Turns the barrel step by step towards a goal position and fires a shell once it has arrived. In
 * battle the goal comes from the base class through attack, at peace from lookAbout, and update
 * takes the step in both cases. m_turning holds back attackEffect, so an attack decided during one
 * frame may fire many frames later. The damage falls when the shell's owner callback runs, on
 * whatever target the tower holds by then.
 */
#include "units/towers/TigerCannon.h"

#include "pub/AudioUtils.h"
#include "units/AIFactory.h"
#include "units/Battlefield.h"
#include "units/EffectUtil.h"
#include "units/projectiles/BulletUtil.h"

using namespace Battlefield;

namespace {

// Positions 0 and 72 both point straight up, at 0 and 360 degrees.
constexpr float kDegreesPerPosition = 5;
constexpr int kIdleSeconds = 10;
constexpr int kIdleSweep = 12;  // positions

}  // namespace

bool TigerCannon::init(int level, int code) {
    if (!NoManTower::init(code, level, 3, kDirections, 1)) return false;
    NoManTower::attack(m_position);
    return true;
}

void TigerCannon::update(float dt) {
    if (troopsLayer().m_inWar) {
        NoManTower::update(dt);
    } else if (!m_turning && m_level > 0 && Clock::seconds() - m_lastIdleTime > kIdleSeconds) {
        lookAbout();
    }
    if (m_turning) turn();
}

void TigerCannon::lookAbout() {
    m_lastIdleTime = Clock::seconds();
    // From 36 the goal becomes 24 or 11, as 48 leaves 11. From 5, going back gives -7, which the
    // next line turns into 66.
    const int goal = (m_goalPosition + (Random::below(10) > 4 ? -kIdleSweep : kIdleSweep)) % kDirections;
    turnAction(goal < 0 ? goal + kPositions : goal);
}

void TigerCannon::lookAboutSoon() {
    // The test in update asks for more than kIdleSeconds, so the look begins when the clock
    // reaches its next second.
    m_lastIdleTime = Clock::seconds() - kIdleSeconds;
}

void TigerCannon::updateOK(Node* sender) {
    NoManTower::updateOK(sender);
    NoManTower::attack(m_position);
    lookAboutSoon();
}

void TigerCannon::touchEnded(const Touch* touch) {
    NoManTower::touchEnded(touch);
    lookAboutSoon();
}

int TigerCannon::adjustFace(float angle) const {
    // Position 18 stands for angles from 86.5 up to 91.5. Angles from 0 to 360 give 0 to 72, just
    // the positions there are.
    return static_cast<int>(std::lround((angle + 1) / kDegreesPerPosition));
}

void TigerCannon::attack(int position) {
    turnAction(position);
    if (!m_turning) NoManTower::attack(position);
}

void TigerCannon::turnAction(int goal) {
    m_goalPosition = goal;
    m_turning = goal != m_position;
}

// The shorter way round.
void TigerCannon::turn() {
    // From 70 to 5 this is 8, so the barrel goes forward through 72 and 0. From 5 to 70 it is 65,
    // more than 36, so it goes back.
    const int ahead = (m_goalPosition - m_position + kPositions) % kPositions;
    m_position = (m_position + (ahead <= kPositions / 2 ? 1 : kPositions - 1)) % kPositions;
    m_turning = m_position != m_goalPosition;
    // Besides showing the new position, this aims afresh at where the target stands now.
    NoManTower::attack(m_position);
}

void TigerCannon::attackEffect() {
    // takeShot comes last because asking it can use up the interval. Until it agrees, m_attacking
    // stays set and the next frame tries again.
    if (m_turning || !m_target || !takeShot()) return;
    if (attackAction()) {
        shootMotionPlay();
        m_shotInFlight = true;
    }
    m_attacking = false;
}

Vec2 TigerCannon::facing() const {
    const float radians = m_facingAngle * std::numbers::pi_v<float> / 180;
    return {std::sin(radians), std::cos(radians)};
}

Bullet::Owner TigerCannon::shotOwner() {
    return {this, [this] {
                hurtYou();
                releaseMe();
            }};
}

void TigerCannon::shootMotionPlay() {
    // At level 4 the turret jumps back 7.5 against the barrel, then returns to the tower's origin.
    const Vec2 kick = facing() * (-0.75f * (m_level + 6));
    m_turret->runAction(act::sequence(act::together(act::moveTo(0.03f, kick), act::scaleTo(0.03f, 1.05f)),
                                      act::together(act::moveTo(0.1f, {}), act::scaleTo(0.1f, 1))));
}

bool TigerCannon::attackAction() {
    const int size = AIFactory::getAiLevelImage(m_level, m_code);
    const Vec2 muzzle = getPosition() + facing() * ((5 * size + 70) * 0.75f) + Vec2{0, 54};
    auto* shell = Sprite::create("11000-1-bullet.png");
    shell->setScale(1 + 0.1f * size);
    const int range = static_cast<int>(getPosition().distanceTo(m_shotPoint));
    BulletUtil::fireBullet(underUnits(), shell, {muzzle, m_shotPoint + Vec2{0, 50}, range}, shotOwner());
    playOverUnits(EffectUtil::animateEffect("canonfire-%d.png", 20, 0.05f, 1, true), muzzle, 1 + 0.12f * (size - 1));
    AudioUtils::playSound(Sound::kCannonShot);
    return true;
}
