#pragma once

#include "units/projectiles/Bullet.h"
#include "units/towers/NoManTower.h"

// A cannon that swings round to its target, one of its 73 positions a frame, and fires once it stands still.
// At peace it looks about now and then.
class TigerCannon : public NoManTower {
public:
    bool init(int level, int code = Code::TigerCannon);
    void update(float dt) override;
    void updateOK(Node* sender) override;
    void touchEnded(const Touch* touch) override;

protected:
    void attack(int position) override;
    int adjustFace(float angle) const override;
    void attackEffect() override;
    // The recoil.
    virtual void shootMotionPlay();
    // False when nothing left the tower.
    virtual bool attackAction();
    // Of length 1, along the barrel.
    Vec2 facing() const;
    Bullet::Owner shotOwner();

private:
    static constexpr int kDirections = 37;
    static constexpr int kPositions = 2 * kDirections - 1;

    void turnAction(int goal);
    void turn();
    void lookAbout();
    void lookAboutSoon();

    int m_position = kDirections - 1;  // the one shown
    int m_goalPosition = kDirections - 1;
    bool m_turning = false;
    int64_t m_lastIdleTime = 0;  // seconds
};
