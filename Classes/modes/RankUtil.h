#pragma once

#include "pub/Engine.h"

struct _RankingData;

namespace RankTab {
enum : int { Glory = 4, War, Gain, Arena };
}

// The badges of the rankings and glory ranks, and when a glory rank changes.
class RankUtil {
public:
    static constexpr int kTopGloryLevel = 6;

    // The list of a RankTab, as last received.
    static const _RankingData& ranking(int tab);

    static Sprite* getRankItemBg(int rowIndex);
    // The badge of a place with its number; the player's own is grander.
    static Sprite* getRankLogo(int place, bool own = false);
    static Sprite* getWarLogo();
    static Sprite* getGloryLogo();
    static Sprite* getMRXRRankLogo();
    static Node* getJJFYRankLogo();

    // The emblem of a glory rank, 110 square. Level 0 is that of a player without a rank.
    static Sprite* getWSRYRankLogo(int level, int type);
    static Sprite* getWSRYRankLogo(int rankId);
    static Sprite* getPlayerCurWSRYLogo();
    // The rank to which this much glory raises, or drops, a player; 0 when it does not.
    static int isRankUp(int rankId, int glory);
    static int isRankDown(int rankId, int glory);
};
