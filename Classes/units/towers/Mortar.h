#pragma once

#include "units/towers/NoManTower.h"

// The catapult: one stone at a time, thrown at where the target stood, which hits everyone around.
class Mortar : public NoManTower {
public:
    bool init(int level);
    void updateOK(Node* sender) override;

protected:
    int adjustFace(float angle) const override;
    void attackEffect() override;

private:
    void explode(Vec2 landing);

    int m_lastShellTime = 0;
};
