#pragma once

#include "ui/MenuBase.h"

struct _CompetitionPlayersData;

// The arena: the player's rank and challenges, three opponents, and the player's own line-up.
class Competition : public MenuBase, public SimpleTouchMutex {
public:
    static constexpr int kFirstCardTag = 1000;

    static Competition* create() { return make<Competition>(); }
    bool init();

private:
    void initRankAndLinks();
    void initChallengeInfom();
    void addCoolDown(int seconds);
    void initPlayerInfom();
    Node* createOpponentCard(const _CompetitionPlayersData& opponent, int index);
    void initHero();

    void requestOpponents(bool skippedCoolDown);
    void refreshPlayersHero();
    void nextPlayerCallBack();
    void refreshMyChallgeInfom();
    void resetChallengeCount();
    void doResetChallengeCount();
    void setHero();

    void challengeCallBack(const _CompetitionPlayersData& opponent);
    void request2Challenge();
    void doChallenge();

    void jjcRewardCDCallBack();
    void jjcPVPCDCallBack();

    Sprite* m_upperBoard = nullptr;
    Sprite* m_lowerBoard = nullptr;
    Node* m_challengeColumn = nullptr;
    StrokeLabel* m_rankLabel = nullptr;
    BitmapLabel* m_rewardCountdown = nullptr;
    Weak<BitmapLabel> m_coolDownLabel;
    Weak<Button> m_skipButton;
    // Whom the last challenge named. The list of opponents may be replaced before the answer comes.
    int m_opponentId = 0;
    std::string m_opponentName;
};
