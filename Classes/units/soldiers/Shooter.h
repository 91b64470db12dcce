#pragma once

#include "units/soldiers/SoldierBase.h"

// The archer. No new volley starts while arrows of the last one fly.
class Shooter : public SoldierBase {
public:
    bool init(int code, int level, int side);
    // An arrow has arrived.
    void hurtYou() override;
    // An archer gains the anger of one hit for a whole volley, whatever is asked.
    void addAngry(int amount, bool fromHit) override;

    int m_arrowsPerVolley = 1;  // a skill raises it for one volley

protected:
    void attackEffect() override;
    bool isLastOfVolley() const override { return m_arrowsInFlight == 0; }

private:
    int m_shotHeight = 26;  // above the body
    int m_arrowsInFlight = 1;
};
