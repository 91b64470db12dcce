/*
 * Runs the rankings window: a tab tap sends a request, and the reply rebuilds the page with an
 * optional head, the scrolling list and the player's own place. m_busy is set from the request
 * until showList() and guards the list meanwhile. m_tab changes only when a reply arrives, so
 * until then it names the list on show. The rows are made by RankItemContainer, which is told of
 * each scroll and touch.
 */
#include "modes/RankListPanel.h"

#include "modes/MyRanking.h"
#include "modes/RankItemContainer.h"
#include "modes/RankWSRYHead.h"
#include "net/DataInteraction.h"
#include "net/Database.h"
#include "ui/ShowUtil.h"
#include "ui/TabBar.h"
#include "ui/Ui.h"

namespace {

constexpr float kListWidth = 910;
constexpr float kListBottom = 102;
constexpr float kPageBelowTop = 90;

// Null for the war and arena tabs, whose lists then start higher up.
Node* createHead(int tab) {
    if (tab == RankTab::Glory) return RankWSRYHead::create();
    return tab == RankTab::Gain ? RankMRXRHead::create() : nullptr;
}

}  // namespace

// The page node must exist before the request, because the reply clears and fills it.
bool RankListPanel::init(int tab) {
    if (!MenuBase::init()) return false;
    m_tab = tab;
    const Size size(ui::kFullWindow.width, winSize().height / ui::scale());
    addBackground(ui::slice("rankList_bg.png", size, {92, 120, 10, 53}));
    addCloseButton();
    addTabs();
    m_page = place(Node::create());
    request(tab);
    Notifications::observe(kClose, {this, [this] { close(); }});
    return true;
}

void RankListPanel::onExit() {
    Notifications::stopObserving(this);
}

// The bar counts from 0 while tabs count from RankTab::Glory, hence the offset on the way in and
// out. The names are looked up by the tab's own number.
void RankListPanel::addTabs() {
    std::vector<std::string> names;
    for (int tab = RankTab::Glory; tab <= RankTab::Arena; ++tab)
        names.push_back(tr(fmt::format("RankingListTabSetName.{}", tab)));
    m_tabs =
        place(TabBar::create(names, [this](int index) { requestDataCallback(RankTab::Glory + index); }, {.pitch = 186}),
              {.at = {60, height() - TabBar::kBelowTop}});
    m_tabs->select(m_tab - RankTab::Glory);
}

// While a list is on its way, further taps only set the mark back. Otherwise the old list stays
// visible but cannot be scrolled until the new one replaces it.
void RankListPanel::requestDataCallback(int tab) {
    // A tab looks chosen only once its list has come.
    m_tabs->select(m_tab - RankTab::Glory);
    if (m_busy) return;
    request(tab);
    if (m_list) m_list->setScrollEnabled(false);
    ShowUtil::showNetLoading();
}

// Sets m_busy before sending. For the first list this also covers the time when m_list and m_rows
// are still null.
void RankListPanel::request(int tab) {
    m_busy = true;
    DataInteraction& server = *DataInteraction::getInstance();
    const PlayerDto& player = playerDto();
    const Callback arrived(this, [this, tab] { showList(tab); });
    switch (tab) {
        case RankTab::War: return server.requestRankingListData(arrived);
        case RankTab::Gain: return server.requestRankingMRXRData(player.m_playerId, player.m_playerName, arrived);
        case RankTab::Arena: return server.requestRankingJJFYData(player.m_playerId, player.m_playerName, arrived);
        default: return server.requestRankingWSRYData(arrived);
    }
}

// m_tab and m_busy must be set before createContainer(): it builds rows for m_tab, and its
// updateItems() makes none while m_busy is true.
void RankListPanel::showList(int tab) {
    m_tab = tab;
    m_busy = false;
    m_tabs->select(tab - RankTab::Glory);
    // Destroys the old list and its rows, so m_list and m_rows must not be used again until
    // createContainer() has replaced them.
    m_page->removeAllChildren();
    float top = height() - kPageBelowTop;
    if (Node* head = createHead(tab)) {
        m_page->place(head, {.at = {width() / 2, top}, .anchor = Anchor::Top});
        top -= head->height() + 2;
    }
    // The list takes what is left between the head and the bottom strip. In a window 700 high it
    // is 700 - 90 - 102 = 508 without a head, and 100 + 2 less under a head of 100.
    createContainer(top - kListBottom);
    m_page->place(MyRanking::create(tab));
    ShowUtil::closeNetLoading();
}

void RankListPanel::createContainer(float height) {
    m_rows = RankItemContainer::create(kListWidth, m_tab);
    m_list = m_page->place(ScrollView::create({kListWidth, height}, ScrollView::Direction::Vertical, m_rows),
                           {.at = {(width() - kListWidth) / 2, kListBottom}});
    m_list->scrollToTop();
    m_list->onScroll({this, &RankListPanel::updateItems});
    // Makes the first rows by hand, since the scroll handler was set only after the jump to the
    // top.
    updateItems();
}

void RankListPanel::updateItems() {
    if (!m_busy) m_rows->updateItems(m_list->getContentOffset().y, m_list->height());
}

// The rows hear of the touch before the window handles it, so an open bubble closes wherever else
// in the window the touch lands.
bool RankListPanel::onTouchBegan(const Touch& touch) {
    if (!m_busy) m_rows->handleTouch(touch);
    return MenuBase::onTouchBegan(touch);
}
