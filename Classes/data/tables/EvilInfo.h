#pragma once

#include "data/tables/InfoBase.h"

struct _EvelSoldier {
    int stageId = 0;
    int wave = 0;
    int code = 0;
    int num = 0;
    int pos = 0;
    int lv = 0;
    int star = 0;
    int skillLv = 0;
    int talent = 0;
    int talentLv = 0;
};

struct _EvelRewards {
    int stageId = 0;
    int silver = 0;
    int frag = 0;
    int fragNum = 0;
    int glory = 0;
    std::string memo;
    std::string content;
};

// What the messenger cries, in the player's language, or the table's own text where the language file has none.
std::string invasionCry(const _EvelRewards& invasion);

// The waves and rewards of the enemy invasions.
class EvilInfo : public InfoBase {
public:
    using InfoBase::InfoBase;
    void init();

    _EvelRewards getEvilRewardsByStageId(int stageId) const;
    std::vector<_EvelSoldier> getEvilSoldiersByStageId(int stageId) const;
    const std::vector<_EvelRewards>& rewards() const { return m_rewards; }

private:
    std::vector<_EvelSoldier> m_waves;
    std::vector<_EvelRewards> m_rewards;
};
