/*
 * Ties a flight to its owner from the launch to the arrival or an early removal.
 */
#include "units/projectiles/Bullet.h"

#include "pub/Util.h"

void Bullet::launch(Node& layer, Owner owner) {
    m_owner = owner.unit;
    m_onArrival = std::move(owner.onArrival);
    layer.addChild(this);
    scheduleUpdate();
}

float Bullet::secondsInFlight() {
    const int now = Util::millisecondNow();
    if (!m_firstFrameTime) m_firstFrameTime = now;
    return (now - *m_firstFrameTime) / 1000.0f;
}

void Bullet::finish() {
    // Settled before the removal, because onExit reads it to decide whether the owner still has to
    // be released.
    m_delivered = isOwnerAlive();
    if (m_delivered) m_onArrival();
    removeFromParent();
}

void Bullet::onExit() {
    if (!m_delivered) m_owner->releaseMe();
}
