#pragma once

#include "data/tables/InfoBase.h"

struct _Territory {
    int id = 0;
    std::string name;
    int level = 0;
    int numType = 0;
    int heroMinStar = 0;
    int heroMaxStar = 0;
    int heroMinLevel = 0;
    int heroMaxLevel = 0;
    int heroNum = 0;
    int resourceType = 0;
    int resourcePerHour = 0;
    int resourceTotalTime = 0;
};

// A town's name in the player's language, or the table's own where the language file has none.
std::string territoryName(const _Territory& town);

// The territory towns that players occupy.
class VrlRobcity : public InfoBase {
public:
    using InfoBase::InfoBase;
    void init();

    // Null when there is no such town.
    const _Territory* getTerritory(int id) const;
    const std::map<int, _Territory>& rows() const { return m_rows; }

private:
    std::map<int, _Territory> m_rows;
};
