/*
 * Builds the rows of the ranking lists and carries out a visit to the player in a row. Each kind
 * of row calls addContent() first, which stores the tab, the index and the player's data that the
 * later steps rely on, then adds its mark of the place and, except in the arena, the visit button.
 * The button does not open its bubble itself but asks the parent container, which keeps at most
 * one open.
 */
#include "modes/RankItem.h"

#include "modes/RankItemContainer.h"
#include "modes/RankListPanel.h"
#include "modes/RankListVisitLayer.h"
#include "scene/MainScene.h"
#include "ui/Ui.h"
#include "units/AIFactory.h"

// The data is copied into the row, so a visit later uses the player who was shown here even if the
// ranking is filled anew. The index must lie within the ranking, as at() throws otherwise.
void RankItem::addContent(int tab, int index, Size size, Node* logo, std::string_view valuePrefix) {
    m_tab = tab;
    m_index = index;
    m_data = RankUtil::ranking(tab).rows.at(index);
    setContentSize(size);
    const float middle = height() / 2;
    place(RankUtil::getRankItemBg(index), {.at = centre()});
    place(ui::plain(m_data.name, 28, {116, 62, 32}), {.at = {190, middle}, .anchor = Anchor::Left})->setMaxWidth(290);
    place(logo, {.at = {540, middle}});
    place(ui::digits(fmt::format("{}{}", valuePrefix, m_data.value), {.size = 26, .color = {97, 42, 12}, .stroke = 0}),
          {.at = {600, middle}, .anchor = Anchor::Left});
}

// Indices start at 0 and places at 1, so the row with index 0 gets the logo for place 1.
void RankItem::addPlaceBadge() {
    place(RankUtil::getRankLogo(m_index + 1), {.at = {90, height() / 2}});
}

// Must run before showBubble() or isOnBubble() is called, since it makes the bubble that both use.
// The bubble starts hidden.
void RankItem::offerVisit(int visitMode) {
    place(ui::button("rankList_right_button.png", {this, &RankItem::buttonCallback}, {.inList = true}),
          {.at = {width() - 70, height() / 2}});
    auto* visit = ui::textButton(tr("Ranking.visit"), {this, [this, visitMode] { visitOthers(visitMode); }},
                                 {.size = {150, 60}, .inList = true});
    m_bubble = place(ui::holding(ui::picture("rankList_tishi_bg.png"), visit), {.at = {width() - 200, height() / 2}});
    showBubble(false);
}

// The cast needs the row to be a direct child of a RankItemContainer, which is how updateItems()
// places it. A tap on the player's own row shows the toast and passes null, which also closes a
// bubble open on another row.
void RankItem::buttonCallback(Node* button) {
    // Half hidden at the list's edge, the button would open a bubble that cannot be seen.
    if (!button->containsWorldPoint(button->worldBox().centre())) return;
    if (isClickMySelf()) ui::toast(tr("Ranking.cannot.visit.myself"));
    static_cast<RankItemContainer*>(getParent())->setSelectedItem(isClickMySelf() ? nullptr : this);
}

// ownPlace counts from 1: with an own place of 5, the row with index 4 is the player's.
bool RankItem::isClickMySelf() const {
    return RankUtil::ranking(m_tab).ownPlace == m_index + 1;
}

// Fills the overlay with the name and value from the row, closes the rankings through their
// notification, then has AIFactory switch to the chosen player's town.
void RankItem::visitOthers(int visitMode) {
    showBubble(false);
    RankListVisitLayer* overlay = MainScene::Instance()->visitLayer();
    overlay->showPlayer(m_data, visitMode);
    overlay->setVisible(true);
    Notifications::post(RankListPanel::kClose);
    Log::write("name:{},playerId:{},serverId:{}", m_data.name, m_data.playerId, m_data.serverNumber);
    AIFactory::getInstance()->swift2war(WarType::Visit, m_data.name, m_data.playerId, m_data.serverNumber);
}

// Writes the place as a number and uses the badge's spot for a logo picked by secondValue. The
// number's colour alternates between even and odd rows.
bool RankWSRYItem::init(int index, Size size) {
    addContent(RankTab::Glory, index, size, RankUtil::getGloryLogo());
    const Color color = index % 2 ? Color{110, 140, 66} : Color{97, 132, 43};
    place(ui::digits(fmt::format("{}.", index + 1), {.color = color, .stroke = 0}), {.at = {44, height() / 2 - 6}});
    place(RankUtil::getWSRYRankLogo(m_data.secondValue), {.at = {116, height() / 2 + 2}, .scale = 0.7f});
    offerVisit(RankListVisitLayer::Glory);
    return true;
}

bool RankListItem::init(int index, Size size) {
    addContent(RankTab::War, index, size, RankUtil::getWarLogo());
    addPlaceBadge();
    offerVisit(RankListVisitLayer::Power);
    return true;
}

bool RankMRXRItem::init(int index, Size size) {
    addContent(RankTab::Gain, index, size, RankUtil::getMRXRRankLogo(), "+");
    addPlaceBadge();
    offerVisit(RankListVisitLayer::RisingStars);
    return true;
}

// Offers no visit, so m_bubble stays null. That holds because rows are selected only through the
// button that offerVisit() adds.
bool RankJJFYItem::init(int index, Size size) {
    addContent(RankTab::Arena, index, size, RankUtil::getJJFYRankLogo());
    addPlaceBadge();
    return true;
}
