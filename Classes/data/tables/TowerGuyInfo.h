/*
 * Maps a tower's code and level to the level and number of its guards.
 */
#pragma once

#include "data/tables/InfoBase.h"

struct towerGuyModelData {
    int code = 0;
    int lv = 0;
    int guyLv = 0;
    int guyCnt = 0;
};

// The guards who stand on the manned towers.
class TowerGuyInfo : public InfoBase {
public:
    using InfoBase::InfoBase;
    void init();

    // A pair without a row gives an empty one, so guyCnt is 0.
    const towerGuyModelData& getTowerGuyModelData(int code, int lv) const;
    const std::map<std::string, towerGuyModelData>& rows() const { return m_rows; }

private:
    std::map<std::string, towerGuyModelData> m_rows;
};
