/*
 * Places a missile by the formula for constant acceleration, worked out afresh from the time in
 * flight, so that uneven frames add up no error.
 */
#include "units/projectiles/ArrowBullet.h"

#include "units/Battlefield.h"

namespace {
constexpr float kGravity = 200;
}

bool ArrowBullet::init(Vec2 start, Vec2 end, Sprite* missile, float speed, Owner owner) {
    throwAlongArc(start, end, start.distanceTo(end) / speed, kGravity, missile, std::move(owner));
    return true;
}

void ArrowBullet::throwAlongArc(Vec2 start, Vec2 end, float seconds, float gravity, Sprite* missile, Owner owner) {
    m_start = start;
    m_end = end;
    m_flightSeconds = seconds;
    m_gravity = {0, -gravity};
    // Chosen so that the arc meets `end`: 200 to the right in 1 s under a gravity of 200 starts at
    // (200, 100). With no flight time the first update finishes.
    if (seconds > 0) m_velocity = (end - start) / seconds - m_gravity * (seconds / 2);
    setPosition(start);
    setRotation(Battlefield::bearingOf(m_velocity));
    addChild(missile);
    launch(Battlefield::overUnits(), std::move(owner));
}

void ArrowBullet::update(float) {
    const float t = secondsInFlight();
    if (t >= m_flightSeconds) return finish();
    setPosition(m_start + m_velocity * t + m_gravity * (t * t / 2));
    setRotation(Battlefield::bearingOf(m_velocity + m_gravity * t));
    passOver(m_start + (m_end - m_start) * (t / m_flightSeconds));
}
