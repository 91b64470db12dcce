#pragma once

#include "units/projectiles/ArrowBullet.h"

// A stone on a high arc, whose shadow crosses the ground.
class RockBullet : public ArrowBullet {
public:
    // The speed is upwards, in pixels per second; the size widens the shadow.
    static RockBullet* create(Vec2 start, Vec2 end, Sprite* missile, int size, float speed, Owner owner) {
        return make<RockBullet>(start, end, missile, size, speed, std::move(owner));
    }
    bool init(Vec2 start, Vec2 end, Sprite* missile, int size, float speed, Owner owner);
    void onExit() override;

protected:
    void passOver(Vec2 ground) override { m_shadow->setPosition(ground); }

private:
    Ref<Sprite> m_shadow;
};
