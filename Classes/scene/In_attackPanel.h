#pragma once

#include "scene/AlertPanel.h"

// Makes the player wait while somebody else raids the town.
class In_attackPanel : public AlertPanel {
public:
    static In_attackPanel* create(int secondsToWait) { return make<In_attackPanel>(secondsToWait); }
    bool init(int secondsToWait);

    // Reloads the town once the raid has ended.
    static void reGetData();
    // Opens the alert over the unseen defence reports.
    static void showEnemyAttack();

private:
    void waitingTimeCallback();

    StrokeLabel* m_timeLabel = nullptr;
    int m_secondsLeft = 0;
};
