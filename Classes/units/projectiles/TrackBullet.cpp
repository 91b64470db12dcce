/*
 * Steers step by step: each update aims again at a point above the target, blends that direction
 * into the present heading and moves the missile along it. The bullet's own node only carries the
 * clock and the owner; the missile is a separate node that is removed together with it. A target
 * that no longer exists ends the flight without the owner's callback.
 */
#include "units/projectiles/TrackBullet.h"

#include "units/Battlefield.h"

namespace {

constexpr float kSpeed = 150;
constexpr float kClimbSeconds = 1.5f;
constexpr float kHitDistance = 6;
constexpr Vec2 kShadowOffset{0, -170};

// Opposite pulls cancel out; the missile then turns aside.
Vec2 unitVector(Vec2 vector) {
    const float length = vector.length();
    return length > 0 ? vector / length : Vec2{1, 0};
}

}  // namespace

bool TrackBullet::init(Node* missile, BaseAI* target, Owner owner) {
    m_missile = missile;
    m_target = target;
    m_baseScale = missile->getScale();
    m_shadow = missile->place(Sprite::create("so-shadow.png"),
                              {.at = missile->centre() + kShadowOffset * m_baseScale, .scale = 0.9f});
    m_shadow->setOpacity(100);
    launch(Battlefield::overUnits(), std::move(owner));
    return true;
}

void TrackBullet::update(float dt) {
    if (!m_target) return removeFromParent();
    const Vec2 toAim = m_target->getPosition() + Vec2{0, m_target->getBodyHeight() + 50} - m_missile->getPosition();
    // In a slow frame it would otherwise step over its target again and again.
    if (toAim.length() < std::max(kHitDistance, kSpeed * dt)) return finish();

    const float climbed = std::min(secondsInFlight() / kClimbSeconds, 1.0f);
    const float scale = std::lerp(m_baseScale, 1.0f, climbed);
    // While climbing, the old heading weighs as much as 150 pixels of distance, so a far target
    // turns the missile quickly; afterwards each frame halves the angle to the aim.
    m_heading = unitVector(climbed < 1 ? toAim + m_heading * kSpeed : unitVector(toAim) + m_heading);
    m_missile->setPosition(m_missile->getPosition() + m_heading * (kSpeed * dt * scale));
    m_missile->setScale(scale);
    m_shadow->setPosition(m_missile->centre() + kShadowOffset * scale);
}

void TrackBullet::onExit() {
    m_missile->removeFromParent();
    Bullet::onExit();
}
