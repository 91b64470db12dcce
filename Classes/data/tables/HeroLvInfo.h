/*
 * Declares the table of hero levels, looked up by level number.
 */
#pragma once

#include "data/tables/InfoBase.h"

struct heroLevelModelData {
    int level = 0;
    int exp = 0;
    int recover = 0;
};

// The experience of each hero level.
class HeroLvInfo : public InfoBase {
public:
    using InfoBase::InfoBase;
    void init();

    const heroLevelModelData& getHeroLvExp(int level) const;
    int getMaxLevel() const { return m_maxLevel; }

private:
    std::map<int, heroLevelModelData> m_rows;
    // Stays 0 until init has read a line, and HeroInfo computes its maximum values from it.
    int m_maxLevel = 0;
};
