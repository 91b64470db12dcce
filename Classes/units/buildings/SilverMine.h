#pragma once

#include "units/buildings/EconomicBuilding.h"

// Produces silver; a miner comes out of it now and then.
class SilverMine : public EconomicBuilding {
public:
    bool init(int level);

private:
    void playAnimation();

    Ref<Sprite> m_worker;
};
