#pragma once

#include "engine/widgets/TableView.h"
#include "ui/MenuBase.h"

class TabBar;

// The reports of attacks on the player's own town, on the territory towns and on the arena line-up, a tab for each.
class WarreportSystem : public MenuBase {
public:
    enum Tab : int { Raids, Territory, Arena, kTabs };

    static WarreportSystem* create(int tab) { return make<WarreportSystem>(tab); }
    bool init(int tab);

    void doItAfterAction() override;

private:
    void initDefendTableView();
    void refreshRecordStatus();
    void refreshDots();
    void toggleVisitBubble(int index);
    void removeVisitBubble();
    void visitButtonCallback(int playerId, const std::string& name);

    TabBar* m_tabs = nullptr;
    TableView* m_table = nullptr;
    Node* m_bubble = nullptr;
    int m_bubbleRow = -1;
};
