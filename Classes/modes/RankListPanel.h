#pragma once

#include "modes/RankUtil.h"
#include "ui/MenuBase.h"

class RankItemContainer;
class TabBar;

// The rankings window. Each tab fetches its list when opened, and shows the player's own place under it.
class RankListPanel : public MenuBase {
public:
    // The notification that closes it.
    static constexpr std::string_view kClose = "closeRankListPanel";

    static RankListPanel* create(int tab = RankTab::Glory) { return make<RankListPanel>(tab); }
    bool init(int tab);

    bool onTouchBegan(const Touch& touch) override;
    void onExit() override;

private:
    void addTabs();
    void requestDataCallback(int tab);
    void request(int tab);
    void showList(int tab);
    void createContainer(float height);
    void updateItems();

    int m_tab = RankTab::Glory;
    bool m_busy = false;  // a list is on its way
    TabBar* m_tabs = nullptr;
    Node* m_page = nullptr;
    ScrollView* m_list = nullptr;
    RankItemContainer* m_rows = nullptr;
};
