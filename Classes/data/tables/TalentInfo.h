#pragma once

#include "data/tables/InfoBase.h"

struct talentModelData {
    int code = 0;
    int lv = 0;
    std::string name;
    float param = 0;
    std::string memo;
};

// The strength of each hero talent at each talent level.
class TalentInfo : public InfoBase {
public:
    using InfoBase::InfoBase;
    void init();

    bool isTalent(int code, int lv) const;
    const talentModelData& getTalentModelData(int code, int lv) const;
    // In percent.
    int getFactorByTalentCodeLevel(int code, int lv) const;
    int getMaxLevel() const { return m_maxLevel; }

private:
    std::map<std::string, talentModelData> m_rows;
    int m_maxLevel = 1;
};
