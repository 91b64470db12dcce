#pragma once

#include "units/projectiles/Bullet.h"

// Steers a missile that is already on the map after a moving unit. It grows to full size as it climbs.
class TrackBullet : public Bullet {
public:
    static TrackBullet* create(Node* missile, BaseAI* target, Owner owner) {
        return make<TrackBullet>(missile, target, std::move(owner));
    }
    bool init(Node* missile, BaseAI* target, Owner owner);
    void update(float dt) override;
    void onExit() override;

private:
    Ref<Node> m_missile;
    Ref<Sprite> m_shadow;
    Weak<BaseAI> m_target;
    Vec2 m_heading{0, 1};
    float m_baseScale = 1;
};
