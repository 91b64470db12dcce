#pragma once

#include "units/soldiers/SoldierBase.h"

// The kite bomber, who drops bombs on what lies below.
class FlyBoom : public SoldierBase {
public:
    bool init(int code, int level, int side);
    // It falls out of the sky before it is gone.
    void destroy() override;

protected:
    void attackEffect() override;

private:
    void boomOK();
};
