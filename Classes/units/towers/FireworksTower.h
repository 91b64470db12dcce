#pragma once

#include "units/towers/ShootingTower.h"

// The rocket tower, which shoots down whatever flies nearest.
class FireworksTower : public ShootingTower {
public:
    bool init(int level);
    void update(float dt) override;

private:
    void attackEffect();
    void attackExplode();
};
