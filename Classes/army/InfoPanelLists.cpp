/*
 * Fills the panel with a scrolling row of tiles for troops, spells or newly allowed buildings, or
 * with a row of territory cards. makeList chooses the tiles by mode and building code, and addList
 * lays them out. addTerritoryCards builds the cards once and keeps the changing labels of held
 * towns in m_townCards; refreshTerritoryCards then rewrites those labels, pairing them with
 * cityDatas by index.
 */
#include "army/InfoPanel.h"
#include "data/rules/Const.h"
#include "data/rules/StringUtil.h"
#include "data/tables/Infos.h"
#include "modes/PenetrateUtil.h"
#include "net/Database.h"
#include "pub/ResourceManager.h"
#include "pub/Util.h"
#include "ui/Ui.h"
#include "units/AIFactory.h"
#include "units/AIUtil.h"
#include "units/Surroundings.h"
#include "units/buildings/Spell.h"

namespace {

constexpr int kTerritorySlots = 4;
constexpr Size kTownCard{210, 200};
constexpr Color kCardInk{78, 27, 0};
constexpr Color kCardRed{150, 36, 50};

std::vector<Node*> troopTiles(CodeKind kind) {
    std::vector<Node*> tiles;
    for (const auto& [code, count] : vars().m_troopCounts) {
        if (count <= 0 || Const::whatCode(code) != kind || Const::isHero(code)) continue;
        Sprite* portrait =
            ResourceManager::getSoldierLogo(code, LogoStyle::Normal, Util::getLevelBySoldierSpellCode(code));
        // Shrinks tall portraits to 98 and leaves smaller ones alone: 196 high gives 0.5, 80 gives
        // 1. The inner max keeps a portrait without height from dividing by zero.
        portrait->setScale(std::min(1.0f, 98 / std::max(portrait->height(), 1.0f)));
        Sprite* tile = ui::holding(Sprite::create("com_button3.png"), portrait);
        tile->place(ui::digits(fmt::format("{}X", count), {.size = 22, .color = {9, 65, 113}, .outline = kWhite}),
                    {.at = {8, tile->height() - 16}, .anchor = Anchor::Left});
        tiles.push_back(tile);
    }
    return tiles;
}

// Compares the building counts of this town hall level with the next. A code going from 2 to 4
// gets "X2"; one starting from 0 is labelled new, whatever its count.
std::vector<Node*> unlockedBuildingTiles(int townHallLevel) {
    const TownHallLevelInfo& table = *infos().townHallLevelInfo;
    std::vector<Node*> tiles;
    for (const auto& [code, allowed] : table.getTownHallLevelModelData(townHallLevel + 1)) {
        const int before = table.getBuildingNumForTownLevel(townHallLevel, code);
        if (allowed == before || !Const::isBuilding(code) || Const::isDecorationBuilding(code)) continue;
        Sprite* tile =
            ui::holding(Sprite::create("com_button2.png"), AIUtil::buildingImage(code, 1, 76, 72, false), {0, -2});
        tile->place(ui::label(before > 0 ? fmt::format("X{}", allowed - before) : tr("info.new"),
                              {.size = 20, .color = {187, 248, 163}}),
                    {.at = {8, tile->height() - 16}, .anchor = Anchor::Left});
        tiles.push_back(tile);
    }
    return tiles;
}

Sprite* produceIcon(int resourceType) {
    Sprite* icon = Const::isExpPill(resourceType) ? CommponentGen::newJingYanDan(resourceType)
                                                  : CommponentGen::newPriceIcon(resourceType);
    // Unlike the portraits, icons are also enlarged: 11 high is scaled by 2, 44 high by 0.5.
    if (icon->height() > 0) icon->setScale(22 / icon->height());
    return icon;
}

// Slots count from 0, so slot 2 opens at the first level whose unitProduction is at least 3. With
// 1, 2, 2, 3 for levels 1 to 4 the answer is 4. If no lower level is enough, maxLevel is returned
// without a look at its row.
int levelThatOpensSlot(int slot, int maxLevel) {
    int level = 1;
    while (level < maxLevel &&
           infos().buildingsInfo->getBuildingModelData(Code::Fenghuotai, level).unitProduction <= slot)
        ++level;
    return level;
}

}  // namespace

void InfoPanel::makeList() {
    if (AIFactory::getInstance()->getWarType() == WarType::Visit) return;
    if (!isInfoPanel()) {
        if (m_code == Code::TownHall)
            addList(tr("info.townHall.addlist", m_level * 10 + 10), unlockedBuildingTiles(m_level));
    } else if (m_code == Code::Camp) {
        addList(tr("info.soldier.list"), troopTiles(CodeKind::Soldier));
    } else if (m_code == Code::SpellForge) {
        // The heading counts the spells ready, as the forge's own window does.
        addList(
            tr("spell.spellTrainedInfo", static_cast<Spell*>(m_building.get())->finishedCount(), m_model.housingSpace),
            troopTiles(CodeKind::Spell));
    }
}

void InfoPanel::addList(std::string_view heading, const std::vector<Node*>& items) {
    place(ui::plain(heading, 20), {.at = {54, 244}, .anchor = Anchor::Left});
    constexpr Size kView{858, 116};
    auto* list = place(ScrollView::create(kView, ScrollView::Direction::Horizontal), {.at = {50, 110}});
    ui::fillList(list, items, 5);
    // Compared after filling, when the container has its width; a row that fits into 858 stays
    // fixed.
    list->setScrollEnabled(list->getContainerSize().width > kView.width);
}

void InfoPanel::addTerritoryCards() {
    const std::vector<_CityData>& towns = Database::getInstance()->cityDatas;
    for (int slot = 0; slot < kTerritorySlots; ++slot) {
        Node* card = place(Node::create(kTownCard), {.at = {60 + kTownCard.width * static_cast<float>(slot), 56}});
        const bool held = slot < std::ssize(towns);
        // A slot is held, open or locked. With unitProduction 2 and one town, slot 0 is held, slot
        // 1 open and empty, slots 2 and 3 locked. A held slot is never locked, even beyond
        // unitProduction.
        const bool locked = !held && slot >= m_model.unitProduction;
        card->place(ui::picture("fht-terri-bg.png", locked), {.at = {105, 144}});
        card->place(AIUtil::buildingImage(m_code, m_level, 110, 92, locked), {.at = {105, 145}});
        if (held) addTownFigures(card, towns[static_cast<size_t>(slot)].cityCode);
        if (!locked) continue;
        card->place(Sprite::create("lock.png"), {.at = {105, 140}});
        card->place(ui::plain(tr("fht.open.level", levelThatOpensSlot(slot, m_max.lv)), 18, kCardRed),
                    {.at = {105, 50}});
    }
    // The labels for amount and time start empty, so they are filled at once instead of waiting
    // for the first tick.
    refreshTerritoryCards();
    schedule(&InfoPanel::refreshTerritoryCards, 1);
}

void InfoPanel::addTownFigures(Node* card, int townCode) {
    const _Territory* row = infos().vrlRobcity->getTerritory(townCode);
    // A code without a table row falls back to a default _Territory. The card's labels still join
    // m_townCards, which keeps its indexes in step with the towns.
    const _Territory town = row ? *row : _Territory{};
    const auto addLine = [&](float y, const char* captionKey, const std::string& value) {
        card->place(ui::plain(tr(captionKey), 16, kCardInk), {.at = {96, y}, .anchor = Anchor::Right});
        card->place(produceIcon(town.resourceType), {.at = {110, y}});
        return card->place(ui::digits(value, {.size = 16, .color = kCardInk, .stroke = 0}),
                           {.at = {124, y}, .anchor = Anchor::Left});
    };
    StrokeLabel* amount = addLine(70, "fht.yicaiji", "");
    addLine(46, "fht.product.spreed", std::to_string(town.resourcePerHour) + tr("fht.per.hour"));
    m_townCards.push_back({amount, card->place(ui::plain("", 16, kCardRed), {.at = {105, 20}})});
}

void InfoPanel::refreshTerritoryCards() {
    const std::vector<_CityData>& towns = Database::getInstance()->cityDatas;
    // The cards aren't rebuilt when cityDatas grows or shrinks, so the loop stops at the shorter
    // of the two.
    for (size_t i = 0; i < std::min(towns.size(), m_townCards.size()); ++i) {
        const int left = PenetrateUtil::getDeadline(towns[i]) - StringUtil::getSecondsServerCurrentTime();
        m_townCards[i].amount->setNumber(PenetrateUtil::resOfProduct(towns[i]));
        m_townCards[i].timeLeft->setText(left < 1 ? tr("city.product.finish")
                                                  : tr("fht.leave.left.time", StringUtil::second2Clock(left)));
    }
}
