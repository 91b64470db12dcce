/*
 * Builds the parts that the territory pages share and keeps the search block up to date. A page's
 * own init calls this one first, since it sets m_panel and the size that the placing relies on.
 * The search block holds a free and a paid form at the same spot, both leading to
 * PenetratePanel::searchCity, and a one-second timer shows the one that applies.
 */
#include "modes/CityPage.h"

#include "data/tables/Infos.h"
#include "modes/PenetratePanel.h"
#include "modes/PenetrateUtil.h"

namespace {

constexpr Size kSearchButton{160, 70};

}  // namespace

bool CityPage::init(PenetratePanel* panel) {
    if (!Layer::init()) return false;
    m_panel = panel;
    setContentSize(panel->getContentSize());
    place(ui::textButton(tr("city.fansoujilu"), Callback::unbound([] { PenetratePanel::protectCity(); }),
                         buttonStyle({180, 75}, ButtonColor::Blue)),
          {.at = {150, 100}});
    return true;
}

// Names the panel as the mutex of the button, so m_panel must be set before this is called.
ui::ButtonStyle CityPage::buttonStyle(Size size, ButtonColor color) const {
    return {.size = size, .color = color, .mutex = m_panel};
}

std::string CityPage::townName(int townCode) {
    const _Territory* row = infos().vrlRobcity->getTerritory(townCode);
    // A code without a row in the table gives an empty name instead of reading through a null
    // pointer.
    return row ? territoryName(*row) : "";
}

Sprite* CityPage::addTown(int townCode, std::string_view name) {
    place(PenetrateUtil::createCityLogo(townCode), {.at = centre() + Vec2(0, 24), .z = -1});
    Sprite* scroll = place(ui::picture("city-name-bg.png"), {.at = {width() / 2, height() - 104}});
    auto* label = ui::plain(name, 24, {75, 43, 19});
    label->setMaxWidth(scroll->width() - 80);
    // CitySearched finds the label by this tag in order to move it.
    label->setTag(ButtonTag::kLabel);
    return ui::holding(scroll, label);
}

void CityPage::addFigure(int line, std::string_view caption, Node* board) {
    const float y = height() - 30 - 72 * line;
    place(ui::label(caption, {.size = 18}), {.at = {kFiguresX, y}});
    place(board, {.at = {kFiguresX, y - 32}});
}

void CityPage::addSearchOrFullNote() {
    if (PenetrateUtil::isCanSearchCity()) return addSearchBlock();
    place(ui::label(tr("city.full.text.tip"), {.size = 20, .color = {255, 255, 0}, .box = {240, 0}}),
          {.at = {width() - 150, 100}});
}

void CityPage::addSearchBlock() {
    const Vec2 at(width() - 110, 100);
    const Callback search(m_panel, &PenetratePanel::searchCity);
    m_freeSearch = place(ui::textButton(tr("city.search.liji"), search, buttonStyle(kSearchButton)), {.at = at});

    m_paidSearch = place(Node::create(), {.at = at});
    m_searchCountdown = ui::digits("", {.size = 20});
    m_paidSearch->place(ui::label(tr("city.left.time"), {.size = 20}), {.at = {0, 94}});
    m_paidSearch->place(PenetrateUtil::createTimeBoard(m_searchCountdown), {.at = {0, 60}});
    const int price = infos().vrlConst->getConstValue("searchCityCost");
    m_paidSearch->place(ui::priceButton(price, ResourceType::Yuanbao, search, buttonStyle(kSearchButton)),
                        {.at = {0, 0}});
    m_paidSearch->place(PenetrateUtil::createSearchLogo(), {.at = {0, -55}});
    schedule(&CityPage::refreshSearch, 1.f);
    refreshSearch();
}

void CityPage::refreshSearch() {
    const bool free = PenetrateUtil::isSearchFree();
    m_freeSearch->setVisible(free);
    m_paidSearch->setVisible(!free);
    m_searchCountdown->setText(PenetrateUtil::cityChargeLeftTime());
    // The change goes one way: once a search is free the timer stops, and the block stays free
    // until one is added anew.
    if (free) unschedule(&CityPage::refreshSearch);
}
