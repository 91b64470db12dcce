#pragma once

#include "data/tables/InfoBase.h"

struct _RankRewardData {
    int type = 0;
    int ranking = 0;
    int rankingEnd = 0;
    int yuanbao = 0;
    int silver = 0;
    int food = 0;
    int gloryCoin = 0;
    int pkCoin = 0;
};

// The rewards of the rankings, by bracket of places.
class RankRewardInfo : public InfoBase {
public:
    using InfoBase::InfoBase;
    void init();

    static constexpr int kGloryType = 1;
    static constexpr int kGainType = 2;  // in glory, today
    static constexpr int kArenaType = 3;

    const std::vector<_RankRewardData>& getRankData() const { return m_list; }
    std::vector<_RankRewardData> getRewardDataByType(int type) const;
    // The arena bracket of a place or, with above, the next better one.
    _RankRewardData getRewardDataByPos(int position, bool above) const;

private:
    std::vector<_RankRewardData> m_list;
};
