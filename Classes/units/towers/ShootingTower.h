#pragma once

#include "units/Building.h"

// A tower that picks its own target among the attackers.
class ShootingTower : public Building {
public:
    BaseAI* getTarget() const { return m_target.get(); }
    void setTarget(BaseAI* target) { m_target = target; }

protected:
    BaseAI* findIntruder() const;
    void dropDeadTarget();
    // True, and counts as a shot, once the attack interval has passed since the last one.
    bool takeShot();
    void hurtYou();

    Weak<BaseAI> m_target;
    int m_lastSearchTime = 0;  // milliseconds

private:
    int m_lastShotTime = 0;
};
