#pragma once

#include "units/Building.h"

// A tower whose turret turns and fires by itself.
class NoManTower : public Building {
public:
    bool init(int code, int level, int size, int directions, int framesPerDirection);

    BaseAI* getTarget() const { return m_target.get(); }
    void setTarget(BaseAI* target) { m_target = target; }

    void showAsSite() override;

protected:
    int m_directions = 0;
    int m_framesPerDirection = 0;
    Weak<BaseAI> m_target;
};
