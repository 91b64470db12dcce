#pragma once

#include "ui/MenuBase.h"

// Makes the player wait while somebody else raids the town.
class In_attackPanel : public MenuBase {
public:
    static In_attackPanel* create(int secondsToWait) { return make<In_attackPanel>(secondsToWait); }
    bool init(int /*secondsToWait*/) { return MenuBase::init(); }  // PENDING: raid

    // Reloads the town once the raid has ended.
    static void reGetData() {}  // PENDING: raid
    // Opens the alert over the unseen defence reports.
    static void showEnemyAttack() {}  // PENDING: raid
};
