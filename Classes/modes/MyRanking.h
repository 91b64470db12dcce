#pragma once

#include "pub/Engine.h"

struct _RankingData;

// The strip along the bottom of the rankings window with the player's own place in a tab's list.
class MyRanking : public Node {
public:
    static MyRanking* create(int tab) { return make<MyRanking>(tab); }
    bool init(int tab);

private:
    void createMyWSRYRanking(const _RankingData& ranking);
    void createMyWarRanking(const _RankingData& ranking);
    void createMyMRXRRanking(const _RankingData& ranking);
    void createMyJJFYRanking(const _RankingData& ranking);

    // Says instead that the player has no place, and answers false, unless `ranked`.
    bool addName(bool ranked);
    void addPlace(int place, Node* logo, std::string_view value);
    void addGloryRank();
    void addRaidBonus();
    static void getRankChangeAction(Node* oldBadge, Node* newBadge);
};
