/*
 * Adds to the battle overlay what an attack on a territory town needs: facts about the town, a
 * loot bar and, for a computer's town, the attack and retreat buttons. layOutCity builds these and
 * either counts the attack as started, for a player's town, or waits for gongdaCity. That method
 * checks the conditions, swaps the buttons for the clock and troop bar, and sets the deadlines.
 * removeCityWidgets undoes it all and must run before the next layout.
 */
#include "data/rules/Const.h"
#include "data/rules/StringUtil.h"
#include "data/tables/Infos.h"
#include "modes/PenetrateUtil.h"
#include "net/DataInteraction.h"
#include "net/Database.h"
#include "pub/NumberScroll.h"
#include "pub/SimpleX9ProcessBar.h"
#include "pub/Util.h"
#include "scene/FightingInterface.h"
#include "ui/Ui.h"
#include "units/Surroundings.h"

namespace {

constexpr Size kCityButtonSize{130, 70};

Node* resourceIcon(int resourceType, float size) {
    Node* icon = Const::isJingYanDan(resourceType) ? CommponentGen::newJingYanDan(resourceType)
                                                   : CommponentGen::newPriceIcon(resourceType);
    // Scales by height: an icon 104 high asked for at 52 gets 0.5. The lower bound of 1 prevents a
    // division by zero for an icon without height.
    icon->setScale(size / std::max(icon->height(), 1.0f));
    return icon;
}

// A town that the table does not know is one without produce.
_Territory territoryOf(const _PenetrateData& town) {
    const _Territory* territory = infos().vrlRobcity->getTerritory(town.cityCode);
    return territory ? *territory : _Territory{};
}

// The text key of what stands against attacking, or null.
const char* objection() {
    const auto& found = Database::getInstance()->penetrateDatas;
    if (!PenetrateUtil::isPowerEnough()) return "describeBox.notEnoughStrength";
    if (!PenetrateUtil::isAvailableHero()) return "fht.tishi.hero.no.enough";
    // The emptiness test must stand before front(). gongdaCity relies on it too, since it takes
    // the town's id from the same list once no objection is found.
    if (found.empty() || StringUtil::getSecondsServerCurrentTime() > found.front().readyDeadline) {
        return "city.fight.ready.time.over";
    }
    return nullptr;
}

}  // namespace

void FightingInterface::layOutCity(const _PenetrateData& town) {
    initVisitCityWidget(town);
    const int amount = PenetrateUtil::cityCanRobNum(&town);
    m_cityResourceType = territoryOf(town).resourceType;
    // With any other resource both limits keep the zero that refreshFightPlayerData gave them.
    if (m_cityResourceType == ResourceType::Silver) m_lootableSilver = amount;
    if (m_cityResourceType == ResourceType::Food) m_lootableFood = amount;

    m_cityLoot = addLootBar("main_silver_progress.png", resourceIcon(m_cityResourceType, 52), 33);
    m_cityLoot.caption->setText(tr("fight.city.secceed"));
    // The bar starts empty and is full when everything the town can yield has been taken.
    m_cityLoot.reset(0, amount);
    m_cityLoot.bar->setVisible(PenetrateUtil::isRecievedToFenghuotai(m_cityResourceType));
    m_silver.bar->setVisible(false);
    m_food.bar->setVisible(false);
    m_playerPanel->setVisible(false);

    // Set before the early return, as awaitsCityAttack reads it. A player's town keeps its clock
    // and troop bar, and the lines below apply to a computer's town only.
    m_cityAttackStarted = m_shownWarType == WarType::TerritoryPlayer;
    if (m_cityAttackStarted) return;
    m_timeWidget->setVisible(false);
    showTroopBar(false);
    addCityButtons();
}

void FightingInterface::initVisitCityWidget(const _PenetrateData& town) {
    const _Territory territory = territoryOf(town);
    const ui::TextStyle fact{.size = 22, .color = kNameColor}, caption{.size = 20, .color = kCaptionColor};
    // A held town shows its owner and level, any other the territory's own name.
    Node* const rows[] = {
        ui::label(town.held ? tr("fight.city.title", town.ownerName, territory.level) : territoryName(territory), fact),
        ui::label(tr("fight.vail.res"), caption),
        ui::row({resourceIcon(territory.resourceType, 36), ui::digits(PenetrateUtil::cityCanRobNum(&town), fact)}),
        ui::label(tr("city.product.speed"), caption),
        ui::row({resourceIcon(territory.resourceType, 36),
                 ui::label(tr("fight.city.speed", territory.resourcePerHour), fact)}),
    };
    m_cityWidget =
        place(Node::create({200, 200}), {.at = {0, height()}, .anchor = Anchor::TopLeft, .scale = ui::scale()});
    // The five rows stand at 170, 135, 100, 65 and 30, within the widget's height of 200.
    float y = 170;
    for (Node* row : rows) {
        m_cityWidget->place(row, {.at = {50, y}, .anchor = Anchor::Left});
        y -= 35;
    }
}

void FightingInterface::addCityButtons() {
    m_cityButtons = place(Node::create(), {.at = {width() / 2, 0}, .scale = ui::scale()});
    Button* attack = m_cityButtons->place(
        PenetrateUtil::createFightButton(tr("city.gongda"), infos().vrlConst->getConstValue("powerCostPerFight"),
                                         kCityButtonSize.width, kCityButtonSize.height),
        {.at = {0, 130}});
    attack->setTouchPriority(TouchPriority::kCommandButton);
    attack->onClick({this, &FightingInterface::gongdaCity});
    // Silent, because tryRetreat plays the click itself.
    m_cityButtons->place(
        ui::textButton(
            tr("retreat.cancel.title"), {this, &FightingInterface::retreat},
            {.size = kCityButtonSize, .priority = TouchPriority::kCommandButton, .once = true, .silent = true}),
        {.at = {0, 50}});
}

void FightingInterface::removeCityButtons() {
    // The pointer is emptied as the node goes, so calling this twice does no harm: gongdaCity
    // removes the buttons early and removeCityWidgets comes by later.
    if (m_cityButtons) std::exchange(m_cityButtons, nullptr)->removeFromParent();
}

void FightingInterface::removeCityWidgets() {
    removeCityButtons();
    if (m_cityWidget) std::exchange(m_cityWidget, nullptr)->removeFromParent();
    // Swapping in an empty LootBar also drops its scroll and counters, so nothing of the old town
    // is left to update a removed bar.
    if (m_cityLoot.bar) std::exchange(m_cityLoot, {}).bar->removeFromParent();
    m_cityAttackStarted = false;
}

void FightingInterface::gongdaCity() {
    // The player is already on the way back to the territory.
    if (m_backToTerritoryPending) return;
    if (const char* key = objection()) return ui::toast(tr(key));
    m_timeWidget->setVisible(true);
    showTroopBar(true);
    removeCityButtons();
    // From here awaitsCityAttack is false, so the clock updates and troops can be selected.
    m_cityAttackStarted = true;

    TroopsLayer& war = troopsLayer();
    war.m_scoutDeadline = Util::millisecondNow();
    // The looking phase ends now and the battle's time starts at the same moment. The setting is
    // added to a time in milliseconds, so it has to be in milliseconds as well.
    war.m_battleDeadline = war.m_scoutDeadline + vars().m_sysConf->getPropInt("war.around.time");
    DataInteraction::getInstance()->robCityFightStart(Database::getInstance()->penetrateDatas.front().cityId);
    if (Node* hint = getChildByTag(war.m_tipTag)) hint->setVisible(true);
    ui::playClick();
}

void FightingInterface::backToCity() {
    PenetrateUtil::garraisonCity();
    // Lifts the block that retreat put on gongdaCity.
    m_backToTerritoryPending = false;
}
