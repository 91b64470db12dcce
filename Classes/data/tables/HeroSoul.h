#pragma once

#include "data/tables/InfoBase.h"

struct soulUpData {
    int quality = 0;
    int starLV = 0;
    int soulnumber = 0;
    int resourcetype = 0;
    int resourcenumber = 0;
    int repeatSoul = 0;
};

// What each star costs a hero of each quality.
class HeroSoul : public InfoBase {
public:
    using InfoBase::InfoBase;
    void init();

    int getMaxStarLv() const { return m_maxStarLv; }
    // An unknown quality counts as the highest, and so does too high a star.
    const soulUpData& getHerouSoul(int quality, int star) const;
    // The sum over the stars after fromStar up to toStar.
    soulUpData getHeroSoulNeed(int quality, int fromStar, int toStar) const;

private:
    std::map<std::pair<int, int>, soulUpData> m_rows;
    int m_maxStarLv = 0;
    int m_maxQuality = 0;
};
