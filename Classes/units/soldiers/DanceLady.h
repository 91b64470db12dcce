#pragma once

#include "units/soldiers/SoldierBase.h"

// The dancer, who heals her own side and ignores the enemy.
class DanceLady : public SoldierBase {
public:
    bool init(int code, int level, int side);
    Goal findTarget() override { return findTarget(false); }
    Goal findTarget(bool inRangeOnly) override;

protected:
    void attackEffect() override;

private:
    void treatYou(Vec2 point);
};
