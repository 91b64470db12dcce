#pragma once

#include "units/projectiles/Bullet.h"

// A missile on a shallow arc to a fixed point: arrows, fireballs and bolts. Its picture points up.
class ArrowBullet : public Bullet {
public:
    // Pixels per second.
    static ArrowBullet* create(Vec2 start, Vec2 end, Sprite* missile, float speed, Owner owner) {
        return make<ArrowBullet>(start, end, missile, speed, std::move(owner));
    }
    bool init(Vec2 start, Vec2 end, Sprite* missile, float speed, Owner owner);
    void update(float dt) override;

protected:
    void throwAlongArc(Vec2 start, Vec2 end, float seconds, float gravity, Sprite* missile, Owner owner);
    // Told the point on the straight line between the two ends.
    virtual void passOver(Vec2 /*ground*/) {}

private:
    Vec2 m_start;
    Vec2 m_end;
    Vec2 m_velocity;  // at the launch
    Vec2 m_gravity;
    float m_flightSeconds = 0;
};
