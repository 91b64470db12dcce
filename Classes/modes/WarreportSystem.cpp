/*
 * Shows the reports of raids, territory fights and arena fights in one table whose source changes
 * with the tab. Choosing a tab replaces the table, clears that tab's unread count and, where
 * needed, asks the server for the records. The rows read the database's lists directly. A tap on a
 * raid opens a bubble whose button leads to the attacker's town, and scrolling or changing the tab
 * removes it.
 */
#include "modes/WarreportSystem.h"

#include "modes/CityDefendItem.h"
#include "modes/CompetitionDefendItem.h"
#include "modes/DefendreportItem.h"
#include "modes/RankListVisitLayer.h"
#include "net/DataInteraction.h"
#include "net/Database.h"
#include "scene/MainScene.h"
#include "ui/MainUILayer.h"
#include "ui/TabBar.h"
#include "ui/Ui.h"
#include "units/AIFactory.h"

namespace {

constexpr Size kCell{910, 160};
constexpr int kRowTag = 1;

// Answers a reference, so that refreshRecordStatus can clear the counter in place. A tab other
// than the first two counts as the arena.
int& unreadCount(int tab) {
    auto* hud = MainScene::Instance()->mainUI();
    if (tab == WarreportSystem::Raids) return hud->m_unreadDefendCount;
    return tab == WarreportSystem::Territory ? hud->m_unreadCityDefendCount : hud->m_unreadJJCDefendCount;
}

// A reply may refill the list while it is shown, and a row is built whenever it scrolls into view.
template <class Row, class Report>
TableView::Source rowsOf(const std::vector<Report>& reports) {
    // The lambdas refer to the database's list itself and not to this function's parameter, so
    // they outlast the call but need that list to stay in place.
    return {kCell, [&reports] { return static_cast<int>(reports.size()); },
            [&reports](Node* cell, int index) {
                // The list may have become shorter since the table asked for its size; such a cell
                // stays empty.
                if (index < std::ssize(reports))
                    cell->place(Row::create(reports[index]), {.at = cell->centre(), .tag = kRowTag});
            }};
}

TableView::Source rowsOfTab(int tab) {
    const auto* database = Database::getInstance();
    if (tab == WarreportSystem::Raids) return rowsOf<DefendreportItem>(database->defendRecords);
    if (tab == WarreportSystem::Territory) return rowsOf<CityDefendItem>(database->cityDefendDatas);
    return rowsOf<CompetitionDefendItem>(database->jjcDefendDatas);
}

}  // namespace

bool WarreportSystem::init(int tab) {
    if (!MenuBase::init()) return false;
    addBackground(CommponentGen::newBgImgNoHead(ui::kFullWindow.width, winSize().height / ui::scale()));
    addCloseButton();
    m_tabs = TabBar::create({tr("btn.defendReport"), tr("city.fansoujilu"), tr("pk.record")},
                            [this](int) { initDefendTableView(); });
    place(m_tabs, {.at = {40, height() - TabBar::kBelowTop}})->select(tab);
    auto* header =
        place(ui::slice("email_r1_c2.png", {ReportRow::kSize.width, 34}), {.at = {width() / 2, height() - 114}});
    header->place(ui::label(tr("wareport_system.informa"), {.size = 20}), {.at = {380, 17}});
    header->place(ui::label(tr("wareport_system.result"), {.size = 20}), {.at = {750, 17}});
    refreshDots();
    return true;
}

// Builds the first table, unless selecting the tab has already done so.
void WarreportSystem::doItAfterAction() {
    if (!m_table) initDefendTableView();
}

void WarreportSystem::initDefendTableView() {
    // The bubble belongs to a row of the old table, so it goes first.
    removeVisitBubble();
    if (m_table) m_table->removeFromParent();
    auto rows = rowsOfTab(m_tabs->selected());
    if (m_tabs->selected() == Raids) rows.tapped = [this](int index) { toggleVisitBubble(index); };
    m_table = place(TableView::create({kCell.width, height() - 160}, ScrollView::Direction::Vertical, std::move(rows)),
                    {.at = {25, 26}});
    m_table->onScroll({this, &WarreportSystem::removeVisitBubble});
    // Clears the count of the chosen tab before the dots are drawn from the counts.
    refreshRecordStatus();
    refreshDots();
}

void WarreportSystem::refreshRecordStatus() {
    const int tab = m_tabs->selected();
    // The count is set to 0 in any case. Without unread reports nothing is requested, except for
    // the territory tab, which asks every time.
    if (std::exchange(unreadCount(tab), 0) <= 0 && tab != Territory) return;
    MainScene::Instance()->mainUI()->refreshWarReportCount();
    auto* requests = DataInteraction::getInstance();
    if (tab == Raids) requests->requestWarRecord();
    if (tab == Territory) requests->requestCityRecord();
    if (tab == Arena) requests->requestCompetitionDefendRecord();
}

void WarreportSystem::refreshDots() {
    // The selected tab has no dot, even if reports come in while it is open.
    for (int tab = 0; tab < kTabs; ++tab)
        ui::setRedDot(m_tabs->tab(tab), tab != m_tabs->selected() && unreadCount(tab) > 0);
}

void WarreportSystem::toggleVisitBubble(int index) {
    // Must be read before the bubble is removed, which clears m_bubble. A second tap on the same
    // row thus only closes it.
    const bool wasShown = m_bubble && m_bubbleRow == index;
    removeVisitBubble();
    const auto& reports = Database::getInstance()->defendRecords;
    const auto* cell = m_table->cellAtIndex(index);
    // A row out of view may have no cell, and then no bubble opens.
    const auto* row = cell ? cell->getChildByTag<DefendreportItem>(kRowTag) : nullptr;
    if (wasShown || !row || index >= std::ssize(reports)) return;

    // Copies the id and name, since a reply may refill the list while the bubble is open.
    const auto onClick = [this, id = reports[index].attackerId, name = reports[index].attackerName] {
        visitButtonCallback(id, name);
    };
    auto* button = ui::textButton(tr("wareport_system.visit"), {this, onClick},
                                  {.size = {150, 60}, .priority = TouchPriority::kPopup});
    // The bubble is a child of this window and not of the row, so the icon's place is converted
    // from world coordinates.
    const Vec2 icon = convertToNodeSpace(row->visitIcon()->worldBox().centre());
    m_bubble = place(ui::holding(ui::slice("rankList_tishi_bg.png", {178, 86}), button),
                     {.at = icon + Vec2(108, -12), .z = 1});
    m_bubbleRow = index;
}

void WarreportSystem::removeVisitBubble() {
    // Clears the pointer along with the removal, so that calling this again without a bubble does
    // nothing.
    if (m_bubble) std::exchange(m_bubble, nullptr)->removeFromParent();
}

void WarreportSystem::visitButtonCallback(int playerId, const std::string& name) {
    auto* overlay = MainScene::Instance()->visitLayer();
    // Only the id and name are known from a report, hence the mode that shows no ranking value.
    overlay->showPlayer({.playerId = playerId, .name = name}, RankListVisitLayer::NameOnly);
    overlay->setVisible(true);
    close();
    AIFactory::getInstance()->swift2war(WarType::Visit, name, playerId, playerDto().m_serverNumber);
}
