#pragma once

#include "units/towers/ShootingTower.h"

// A tower whose turret turns and fires by itself. Once in each attack interval it decides to attack and faces the
// target; attackEffect then runs every frame until it has fired. It searches by distance but fires by ellipse.
class NoManTower : public ShootingTower {
public:
    // The drawn directions cover half a turn; the other half is their mirror image.
    bool init(int code, int level, int size, int directions, int framesPerDirection);
    void update(float dt) override;

    void updateOK(Node* sender) override;
    void setMeVisible(bool visible) override;
    void selectAction(bool selected) override;
    void showAsSite() override { m_turret->setVisible(false); }

protected:
    // Plays a direction's animation on the turret, and aims at where the target now stands.
    virtual void attack(int direction);
    // The direction for an angle in degrees, clockwise from straight up.
    virtual int adjustFace(float angle) const = 0;
    virtual void attackEffect() = 0;

    Ref<Sprite> m_turret;
    int m_directions = 0;
    float m_facingAngle = 0;
    Vec2 m_shotPoint;
    bool m_attacking = false;

private:
    void initialize();
    bool goalInAttackRange(int now);

    int m_framesPerDirection = 0;
    std::vector<Animation> m_animations;  // by direction
    int m_lastAttackTime = 0;
};
