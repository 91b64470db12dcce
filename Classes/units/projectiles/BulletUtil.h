#pragma once

#include "units/projectiles/Bullet.h"

// A shell whose flight is worked out at the launch, one point for each frame. It vanishes when its owner dies.
class BulletUtil : public Bullet {
public:
    struct Flight {
        Vec2 start;
        Vec2 end;
        int duration = 0;  // the flight takes about 0.4 ms for each
        int height = 0;    // the curve's middle lies 8 times as far above the straight line
    };

    static BulletUtil* fireBullet(Node& layer, Sprite* missile, const Flight& flight, Owner owner) {
        return make<BulletUtil>(layer, missile, flight, std::move(owner));
    }
    bool init(Node& layer, Sprite* missile, const Flight& flight, Owner owner);
    void update(float dt) override;

private:
    void plot(const Flight& flight);
    void turnTowards(Vec2 point);

    std::vector<Vec2> m_points;
    size_t m_next = 0;
    bool m_followsHeading = false;
    std::optional<float> m_lastHeading;
};
