#pragma once

#include "pub/Engine.h"

class StrokeLabel;

// The head of the glory ranking: its emblem, the time until the daily rewards, and a table of them.
class RankWSRYHead : public Node {
public:
    static RankWSRYHead* create() { return make<RankWSRYHead>(); }
    bool init();

    static int secondsToReward(int serverTime);

protected:
    struct Look;
    bool build(const Look& look);

private:
    static Node* createRewardContainer(const Look& look, float height);
    void scheduleCallback();

    StrokeLabel* m_countdown = nullptr;
};

// The same for the ranking of today's gain in glory.
class RankMRXRHead : public RankWSRYHead {
public:
    static RankMRXRHead* create() { return make<RankMRXRHead>(); }
    bool init();
};
