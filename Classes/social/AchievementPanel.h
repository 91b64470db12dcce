#pragma once

#include "social/tasks/ListWindow.h"

struct _Achivement;

// The daily tasks, main tasks and achievements that are still to be done.
class AchievementPanel : public ListWindow {
public:
    static AchievementPanel* create() { return make<AchievementPanel>(); }
    bool init();

    // The records that the tab of a TaskType shows, from the top down.
    static std::vector<_Achivement> listed(int type);

private:
    std::vector<Node*> cardsOf(int tab) override;
};
