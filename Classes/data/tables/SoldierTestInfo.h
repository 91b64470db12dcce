/*
 * Holds one level and one count per code, and gives an empty row for codes not listed.
 */
#pragma once

#include "data/tables/InfoBase.h"

struct soldierTestModelData {
    int code = 0;
    int lv = 0;
    int cnt = 0;
};

// The army given out in level-design mode.
class SoldierTestInfo : public InfoBase {
public:
    using InfoBase::InfoBase;
    void init();

    const soldierTestModelData& getSoldierTestModelData(int code) const;

private:
    std::map<int, soldierTestModelData> m_rows;
};
