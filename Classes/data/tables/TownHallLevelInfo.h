#pragma once

#include "data/tables/InfoBase.h"

// How many buildings of each code a town-hall level allows.
class TownHallLevelInfo : public InfoBase {
public:
    using InfoBase::InfoBase;
    void init();

    // Building code to allowed count.
    const std::map<int, int>& getTownHallLevelModelData(int level) const;
    int getBuildingNumForTownLevel(int level, int code) const;
    int getBuildingSumForTownLevel(int level) const;

private:
    std::map<int, std::map<int, int>> m_levels;
};
