/*
 * Pages through the player's towns, one at a time, and carries out what the page's buttons ask
 * for. A single index runs over two lists in the database, the occupied towns first and the
 * searched ones after them. Whatever changes a list goes on to turnTo, directly or through
 * initCity, which brings the index back in range, sets the arrows and builds the page anew. A
 * search runs from searchCity, after payment if it is not free, through the request to
 * searchResultCallback. The battle actions switch to the war and close the panel.
 */
#include "modes/PenetratePanel.h"

#include <algorithm>

#include "data/rules/Const.h"
#include "data/rules/StringUtil.h"
#include "data/tables/Infos.h"
#include "modes/CityEmpty.h"
#include "modes/CityOccupated.h"
#include "modes/CitySearched.h"
#include "modes/GameStages.h"
#include "modes/PenetrateUtil.h"
#include "modes/RankListVisitLayer.h"
#include "net/DataInteraction.h"
#include "net/Database.h"
#include "scene/BattleLoading.h"
#include "scene/TopLayer.h"
#include "ui/ResourceUsingForm.h"
#include "ui/ShowUtil.h"
#include "ui/Ui.h"
#include "units/AIFactory.h"
#include "units/Surroundings.h"
#include "units/buildings/Fenghuotai.h"

namespace {

constexpr int kTownReportsTab = 1;
constexpr float kSearchSeconds = 2;
constexpr int kAbovePages = 10;
// The list of searched towns never holds a second one.
constexpr const char* kSearchedTownIndex = "0";

Database& database() {
    return *Database::getInstance();
}

// Three occupied towns and one searched give 3; two empty lists give -1, which updateCity takes as
// the empty page. The cast comes before the subtraction, so the result can go below zero.
int lastPage() {
    return static_cast<int>(database().cityDatas.size() + database().penetrateDatas.size()) - 1;
}

// Answers how much was taken in.
int takeIn(Fenghuotai& tower, int resource, int amount) {
    if (PenetrateUtil::isRecievedToFenghuotai(resource)) {
        // What does not fit is left out: 500 with room for 300 takes in 300, and the caller
        // announces that figure.
        amount = std::min(amount, PenetrateUtil::roomInBeaconTower(resource));
        const auto store =
            resource == ResourceType::Food ? &_BuildingDtoData::foodStorage : &_BuildingDtoData::silverStorage;
        // Adds to the tower's own data and keeps the new total, which the next line copies into
        // the database record so that the two agree.
        const int stored = tower.getDto().*store += amount;
        if (_BuildingDtoData* record = database().findBuilding(tower.getUid())) record->*store = stored;
        tower.refreshStatus();
    } else if (Const::isJingYanDan(resource)) {
        database().addItem(resource, amount);
    } else if (resource == ResourceType::Yuanbao) {
        ResourceUsingForm::getInstance()->addResource(resource, amount);
    }
    return amount;
}

void announce(int resource, int amount) {
    if (resource == ResourceType::Silver) ui::toast(tr("city.recieve.silver.num", amount));
    if (resource == ResourceType::Food) ui::toast(tr("city.recieve.food.num", amount));
    if (resource == ResourceType::Yuanbao) ui::toast(tr("city.recieve.yuanbao.num", amount));
    if (Const::isJingYanDan(resource)) ui::toast(tr("city.recieve.jingyandan.num", amount));
}

}  // namespace

bool PenetratePanel::init() {
    if (!MenuBase::init()) return false;
    m_pCurCityPtr.reset();
    const Size window = winSize();
    // The window size is divided by the interface scale, so the panel covers the window once it is
    // scaled.
    setContentSize({window.width / ui::scale(), window.height / ui::scale()});
    Sprite* backdrop = place(ui::picture("fightingLoading_bg.png"), {.at = centre(), .z = -1});
    backdrop->setScaleX(width() / backdrop->width());
    backdrop->setScaleY(height() / backdrop->height());
    // Towns that have run out go before initCity counts the pages.
    removeCity();

    addCloseButton();
    const auto addArrow = [this](int step, float x) {
        Sprite* look = ui::picture("camp_button_left.png");
        look->setRotation(step > 0 ? 180 : 0);
        // The page to turn to is worked out at the press, so one handler serves whatever page is
        // showing.
        return place(ui::button(look, {this, [this, step] { turnTo(m_pageIndex + step); }}, {.mutex = this}),
                     {.at = {x, height() / 2}, .z = kAbovePages});
    };
    m_leftArrow = addArrow(-1, 50);
    m_rightArrow = addArrow(1, width() - 50);
    // Needs both arrows in place, since turnTo sets their visibility.
    initCity();
    return true;
}

void PenetratePanel::onShown() {
    GameStages::guitHeroCampSet();
}

void PenetratePanel::onExit() {
    removeCity();
    if (!MainScene::existing()) return;
    // The beacon tower may not exist, and it is looked up only while there is a main scene.
    if (Fenghuotai* tower = PenetrateUtil::beaconTower()) tower->refreshStatusTip();
}

void PenetratePanel::removeCity() {
    const int now = StringUtil::getSecondsServerCurrentTime();
    // A town whose deadline is this very second still stays.
    std::erase_if(database().penetrateDatas, [now](const _PenetrateData& town) { return town.readyDeadline < now; });
}

void PenetratePanel::initCity() {
    // The last page is the searched town if there is one, otherwise the last occupied one.
    turnTo(lastPage());
}

// Any index will do: 5 with a last page of 3 becomes 3. With no towns, 0 is cut to -1, so the
// upper limit has to be applied last.
void PenetratePanel::turnTo(int index, bool justSearched) {
    // The lists may have shrunk since the arrows were shown.
    m_pageIndex = std::min(std::max(index, 0), lastPage());
    updateScrollButton();
    updateCity(justSearched);
}

void PenetratePanel::updateScrollButton() {
    m_leftArrow->setVisible(m_pageIndex > 0);
    m_rightArrow->setVisible(m_pageIndex < lastPage());
}

void PenetratePanel::updateCity(bool justSearched) {
    if (m_page) m_page->removeFromParent();
    const auto& occupied = database().cityDatas;
    if (m_pageIndex < 0) {
        m_page = CityEmpty::create(this);
    } else if (m_pageIndex < std::ssize(occupied)) {
        m_page = CityOccupated::create(occupied[m_pageIndex], this);
    } else {
        // The index goes on from the occupied towns: with three of them, page 3 is searched town
        // 0. The branch above makes sure the subtraction cannot go below zero.
        m_page = CitySearched::create(database().penetrateDatas[m_pageIndex - occupied.size()], this, justSearched);
    }
    addChild(m_page);
}

void PenetratePanel::searchCity() {
    if (m_searching) return;
    if (PenetrateUtil::isSearchFree()) return searchCityCallback();
    // The search itself is passed on as the callback, so the free and the paid way meet in
    // searchCityCallback.
    ResourceUsingForm::getInstance()->useResource(ResourceType::Yuanbao,
                                                  infos().vrlConst->getConstValue("searchCityCost"),
                                                  {this, &PenetratePanel::searchCityCallback});
}

void PenetratePanel::searchCityCallback() {
    // Stays set until the result arrives, and searchCity returns at once while it is.
    m_searching = true;
    AIFactory::getInstance()->showLoadingMotion();
    DataInteraction::getInstance()->requestCityInfo({this, &PenetratePanel::searchResultCallback});
}

void PenetratePanel::searchResultCallback() {
    m_searching = false;
    playerDto().m_citySearchDeadline = StringUtil::getSecondsServerCurrentTime() + playerDto().m_citySearchPeriod;
    auto& found = database().penetrateDatas;
    // A town whose code has no territory in the table is dropped before the page is chosen, so
    // lastPage() counts only what can be shown.
    std::erase_if(found, [](const _PenetrateData& town) { return !infos().vrlRobcity->getTerritory(town.cityCode); });
    turnTo(lastPage(), true);
    if (BattleLoading* overlay = BattleLoading::current()) {
        // The page is already built behind the overlay, which stays for two more seconds.
        overlay->runAction(act::sequence(act::delay(kSearchSeconds),
                                         act::call(Callback{overlay, &BattleLoading::removeBattleLoading})));
    }
}

void PenetratePanel::visitCity() {
    AIFactory::getInstance()->swift2war(WarType::TerritoryNpc, kSearchedTownIndex);
    close();
}

void PenetratePanel::fightCity() {
    if (database().penetrateDatas.empty() || vars().isLockClick()) return;
    // Copied out before the switch to the war, so the request at the end does not depend on the
    // list.
    const uint64_t townId = database().penetrateDatas.front().cityId;
    AIFactory::getInstance()->swift2war(WarType::TerritoryPlayer, kSearchedTownIndex);
    close();
    DataInteraction::getInstance()->robCityFightStart(townId);
}

void PenetratePanel::garrisonCity(const _CityData& town) {
    const auto& occupied = database().cityDatas;
    // Looked up again by id, since the list may have changed since the page was made; if the town
    // is gone, the panel goes back to its last page.
    const auto found = std::ranges::find(occupied, town.cityId, &_CityData::cityId);
    if (found == occupied.end()) return initCity();
    m_pCurCityPtr = *found;
    // The war is given the town's index in the list as text, so the third town is "2".
    AIFactory::getInstance()->swift2war(WarType::Garrison, std::to_string(found - occupied.begin()));
    close();
    RankListVisitLayer* overlay = mainScene().visitLayer();
    overlay->changeToGarrisonCity(*m_pCurCityPtr);
    overlay->setVisible(true);
}

void PenetratePanel::protectCity() {
    ShowUtil::showWarReportSystem(kTownReportsTab);
}

void PenetratePanel::recieveCity(uint64_t townId) {
    auto& occupied = database().cityDatas;
    const auto town = std::ranges::find(occupied, townId, &_CityData::cityId);
    if (town != occupied.end()) {
        // Resource and amount are read before the erase below, which makes `town` invalid.
        const int resource = PenetrateUtil::resourceOf(town->cityCode);
        int amount = PenetrateUtil::resOfProduct(*town);
        DataInteraction::getInstance()->requestCityResRecieve(townId);
        occupied.erase(town);
        // takeIn may lower the amount to what the tower has room for, so the message comes after
        // it.
        if (Fenghuotai* tower = PenetrateUtil::beaconTower()) amount = takeIn(*tower, resource, amount);
        announce(resource, amount);
    }
    // Runs for an unknown id as well, so the page is always rebuilt from the list as it now
    // stands.
    initCity();
}
