#pragma once

#include "ui/MenuBase.h"

// Announces the next invasion with its army and its reward, counts down to it, and starts it: early for yuanbao.
class EvilInvade : public MenuBase {
public:
    static EvilInvade* create() { return make<EvilInvade>(); }
    bool init();

private:
    void initContent();
    void addRewards();
    void addArmy();
    void addCountdown();
    void countDownCallBack();
    void removeLabel();
    void offerBattle();
    void challengeCallBack();
    void willDoChallenge();
    void doChallenge();

    Node* m_box = nullptr;
    Node* m_countdown = nullptr;  // holds the two below
    StrokeLabel* m_clock = nullptr;
    Button* m_earlyButton = nullptr;
};
