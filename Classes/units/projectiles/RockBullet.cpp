/*
 * Gives the arc a flight time found from its upward speed, and a shadow that lies in the layer and
 * so must be removed separately.
 */
#include "units/projectiles/RockBullet.h"

#include "units/Battlefield.h"

namespace {
constexpr float kGravity = 1200;
}

bool RockBullet::init(Vec2 start, Vec2 end, Sprite* missile, int size, float speed, Owner owner) {
    m_shadow = Battlefield::overUnits().place(Sprite::create("so-shadow.png"), {.at = start, .scale = 1 + size * 0.1f});
    m_shadow->setOpacity(100);
    // Up and down again: a speed of 600 takes 1 s, however far apart the ends are.
    throwAlongArc(start, end, 2 * speed / kGravity, kGravity, missile, std::move(owner));
    return true;
}

void RockBullet::onExit() {
    m_shadow->removeFromParent();
    ArrowBullet::onExit();
}
