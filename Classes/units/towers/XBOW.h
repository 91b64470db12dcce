#pragma once

#include "units/towers/TigerCannon.h"

// The crossbow tower: fast, long in reach, and in need of ammunition, which its server record counts.
class XBOW : public TigerCannon {
public:
    bool init(int level);

    // Aiming at the air too costs range.
    void setBothAirGround(bool both);
    // Shows a bubble while the ammunition is not full.
    void setTips();
    MenuButtons genMenuBtns() override;
    void updateOK(Node* sender) override;

protected:
    void shootMotionPlay() override;
    bool attackAction() override;
};
