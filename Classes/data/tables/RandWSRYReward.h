#pragma once

#include "data/tables/InfoBase.h"

struct rankWSRYReward {
    int ID = 0;
    int level = 0;
    int type = 0;
    int honorNeed = 0;     // glory that reaches the rank
    int demotionLine = 0;  // glory below which it is lost
    int extraSilver = 0;
    int extraFood = 0;
};

// The glory ranks. A lookup that finds none answers the all-zero row of ID 0.
class RandWSRYReward : public InfoBase {
public:
    using InfoBase::InfoBase;
    void init();

    static constexpr int kFirstRank = 90000;

    const rankWSRYReward& getRankData(int id) const;
    const rankWSRYReward& getRankData(int level, int type) const;
    const rankWSRYReward& getRankDataByGlory(int glory, bool promote) const;
    void getReward(int level, int type, int& silver, int& food) const;
    const std::map<int, rankWSRYReward>& rows() const { return m_rows; }

private:
    std::map<int, rankWSRYReward> m_rows;
};
