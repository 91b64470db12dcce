/*
 * Answers questions about the player's towns, heroes and beacon tower, and builds small widgets
 * that show such answers. Nothing is cached: answers are worked out on request from the Database,
 * the player's record, the rule tables or the map, and deadlines are compared with the server
 * clock of now(). Produce, stock and loot are left to the Territory rules, which get that same
 * time. The beacon tower has two sources, the building on the map and the player's record of it,
 * and the functions differ in which they ask. Widgets come back unplaced, for the caller to add.
 */
#include "modes/PenetrateUtil.h"

#include <algorithm>

#include "data/rules/Const.h"
#include "data/rules/Storage.h"
#include "data/rules/StringUtil.h"
#include "data/rules/Territory.h"
#include "data/tables/Infos.h"
#include "modes/PenetratePanel.h"
#include "net/Database.h"
#include "ui/Ui.h"
#include "units/AIFactory.h"
#include "units/AIUtil.h"
#include "units/Surroundings.h"
#include "units/buildings/Fenghuotai.h"

namespace {

constexpr Size kBoardSize{180, 36};

int now() {
    return StringUtil::getSecondsServerCurrentTime();
}

// A reference to the live records, so code that filters them must copy first, as getHero() does.
const HeroRecords& heroes() {
    return Database::getInstance()->heroDtoDatas;
}

const std::vector<_CityData>& towns() {
    return Database::getInstance()->cityDatas;
}

// The comparison is strict: a hero whose healing ends this very second is not yet fit. An end time
// of 0 counts as healed.
bool isFit(const _HeroDtoData& hero) {
    return hero.cityId == 0 && hero.healEndTime < now();
}

// Of the row that the one on the map shows (the first while it is first built), else of the player's record of it; 0
// without one.
int beaconTowerLevel() {
    if (Fenghuotai* tower = PenetrateUtil::beaconTower()) return tower->getModel().lv;
    const BuildingRecords& buildings = Database::getInstance()->buildingDtoDatas;
    const auto tower = std::ranges::find(buildings, int{Code::Fenghuotai}, &_BuildingDtoData::code);
    return tower == buildings.end() ? 0 : tower->level;
}

// Scales the icon to 44 wide whatever its picture: one of 88 gets a scale of 0.5. An icon of width
// 0 keeps its scale, as the division would fail. The label may take 180 - 56 = 124 before it has
// to fit itself in, which leaves room for the icon at the left.
Node* board(Sprite* icon, StrokeLabel* label) {
    auto* bar = ui::slice("main_bg_progress.png", kBoardSize);
    if (icon->width() > 0) icon->setScale(44 / icon->width());
    bar->place(icon, {.at = {20, kBoardSize.height / 2}});
    label->setMaxWidth(kBoardSize.width - 56);
    return ui::holding(bar, label, {14, 0});
}

}  // namespace

int PenetrateUtil::cityCollectNum(const _PenetrateData* town) {
    return Territory::stock(*town, now());
}

int PenetrateUtil::cityCanRobNum(const _PenetrateData* town) {
    return Territory::loot(*town, now());
}

int PenetrateUtil::cityChargeDeadline() {
    return playerDto().m_citySearchDeadline;
}

// The wait is capped by the table: with a limit of 3600 and a deadline 5000 seconds away, it shows
// one hour. It is measured in server time, then added to Clock::seconds(), because
// restTime4English() is given an end time and not a duration.
std::string PenetrateUtil::cityChargeLeftTime() {
    const int left = std::min(infos().vrlConst->getConstValue("searchTimeCostLimit"), cityChargeDeadline() - now());
    return StringUtil::restTime4English(Clock::seconds() + left);
}

// The search is free from the second of the deadline itself, not one later.
bool PenetrateUtil::isSearchFree() {
    return now() >= cityChargeDeadline();
}

int PenetrateUtil::resOfProduct(const _CityData& town) {
    return Territory::produce(town, now());
}

// Adds to what the caller passes in, so both must be set beforehand. Towns whose resource does not
// go into the beacon tower are skipped; without that test their produce would be counted as
// silver.
void PenetrateUtil::totalProduct(int& food, int& silver) {
    for (const _CityData& town : towns()) {
        const int resource = resourceOf(town.cityCode);
        if (isRecievedToFenghuotai(resource)) (resource == ResourceType::Food ? food : silver) += resOfProduct(town);
    }
}

int PenetrateUtil::resourceOf(int townCode) {
    const _Territory* row = infos().vrlRobcity->getTerritory(townCode);
    return row ? row->resourceType : 0;
}

// The cast passes a null on, so the result has to be tested before use.
Fenghuotai* PenetrateUtil::beaconTower() {
    return dynamic_cast<Fenghuotai*>(troopsLayer().getFirstBuilding(Code::Fenghuotai));
}

// Asks the tower on the map, so it answers 0 wherever none stands, and 0 for a resource that the
// tower does not take. With a capacity of 1000, a store of 700 leaves 300; a store of 1200 would
// give -200 and is raised to 0.
int PenetrateUtil::roomInBeaconTower(int resourceType) {
    Fenghuotai* tower = beaconTower();
    if (!tower || !isRecievedToFenghuotai(resourceType)) return 0;
    const bool food = resourceType == ResourceType::Food;
    const int capacity = food ? tower->getModel().maxStoredFood : tower->getModel().maxStoredGold;
    return std::max(0, capacity - (food ? tower->getDto().foodStorage : tower->getDto().silverStorage));
}

// Works from the player's record and the building table instead of the map, unlike
// roomInBeaconTower(), so that it also answers while another map is shown. Without a recorded
// tower, or for another resource, nothing is kept.
int PenetrateUtil::beaconTowerKeeps(int resourceType, int amount) {
    const auto& buildings = Database::getInstance()->buildingDtoDatas;
    const auto tower = std::ranges::find(buildings, int{Code::Fenghuotai}, &_BuildingDtoData::code);
    if (tower == buildings.end() || !isRecievedToFenghuotai(resourceType)) return 0;
    const buildingModelData& row = infos().buildingsInfo->getBuildingModelData(tower->code, tower->level);
    const bool food = resourceType == ResourceType::Food;
    return Storage::keeps(amount, food ? tower->foodStorage : tower->silverStorage,
                          food ? row.maxStoredFood : row.maxStoredGold);
}

// Weighs the number of occupied towns against the beacon tower's level, which counts as 0 without
// a tower.
bool PenetrateUtil::isCanSearchCity() {
    return Territory::hasRoom(static_cast<int>(towns().size()), beaconTowerLevel());
}

// Looks at what already lies in the tower on the map, not at what the towns have still to deliver.
bool PenetrateUtil::cityIsCanHavest() {
    Fenghuotai* tower = beaconTower();
    return tower && (tower->getDto().silverStorage > 0 || tower->getDto().foodStorage > 0);
}

bool PenetrateUtil::isRecievedToFenghuotai(int resourceType) {
    return resourceType == ResourceType::Silver || resourceType == ResourceType::Food;
}

bool PenetrateUtil::isInCity() {
    return AIFactory::getInstance()->getWarType() == WarType::Garrison;
}

bool PenetrateUtil::isPowerEnough() {
    return playerDto().m_physicalPower >= Territory::kLeastStamina;
}

bool PenetrateUtil::isAvailableHero() {
    return Territory::hasLeader(heroes(), now());
}

bool PenetrateUtil::isRedundantHero() {
    return std::ranges::any_of(heroes(), [](const _HeroDtoData& hero) { return hero.campId == 0 && isFit(hero); });
}

bool PenetrateUtil::isCanRobCity() {
    return towns().empty();
}

// One town past its deadline is enough. Without towns the answer is false.
bool PenetrateUtil::isProductFinish() {
    return std::ranges::any_of(towns(), [](const _CityData& town) { return town.productionDeadline < now(); });
}

// A single hero in any town makes this false; with no heroes at all it is true.
bool PenetrateUtil::isCanGarraison() {
    return std::ranges::none_of(heroes(), [](const _HeroDtoData& hero) { return hero.cityId != 0; });
}

// Works on a copy, so the erasing leaves the player's records alone. With inCity true, a hero with
// campId 3 and cityId 7 stays, while one with cityId 0 or campId 0 goes.
HeroRecords PenetrateUtil::getHero(bool inCity) {
    HeroRecords found = heroes();
    std::erase_if(found,
                  [inCity](const _HeroDtoData& hero) { return hero.campId == 0 || (hero.cityId != 0) != inCity; });
    return found;
}

PenetratePanel* PenetrateUtil::getCityPenal() {
    return Navigator::find<PenetratePanel>();
}

PenetratePanel* PenetrateUtil::garraisonCity() {
    auto* panel = PenetratePanel::create();
    Navigator::show(panel);
    return panel;
}

Node* PenetrateUtil::createSearchLogo() {
    return ui::row({ui::fitted("com_search.png", {32, 32}), ui::label(tr("city.search.liji"), {.maxWidth = 140})});
}

// The picture is the town hall at a level made of the territory's numType and a step for the
// player's own hall: numType 1 gives 1 + 2 = 3 for an own level of 6, and 1 + 8 = 9 for one of 10.
// A town that the table lacks gives an empty node, so callers can place the result untested.
Node* PenetrateUtil::createCityLogo(int townCode) {
    const _Territory* row = infos().vrlRobcity->getTerritory(townCode);
    if (!row) return Node::create();
    const int own = vars().m_townHallLevel;
    const int level = row->numType + (Const::inRange(own, 4, 8) ? 2 : Const::inRange(own, 9, 13) ? 8 : 14);
    Node* logo = ui::row({AIUtil::buildingImage(Code::TownHall, level, 300, 300, false)});
    logo->setScale(own >= 14 ? 0.9f : 1.2f);
    return logo;
}

// Experience pills have their own icon maker; other resources use the price icon.
Node* PenetrateUtil::createAmountBoard(int resourceType, StrokeLabel* label) {
    const bool pills = Const::isJingYanDan(resourceType);
    return board(pills ? CommponentGen::newJingYanDan(resourceType) : CommponentGen::newPriceIcon(resourceType), label);
}

// The null test must come first, since the icon is looked up through the town's code.
Node* PenetrateUtil::createResBoard(const _PenetrateData* town, int value, bool perHour) {
    if (!town) return nullptr;
    const std::string text = perHour ? tr("fight.city.speed", value) : std::to_string(value);
    return createAmountBoard(resourceOf(town->cityCode), ui::digits(text, {.size = 20}));
}

Node* PenetrateUtil::createTimeBoard(StrokeLabel* label) {
    return label ? board(ui::picture("com_clock.png"), label) : nullptr;
}

// Caption and cost share the button's centre line, the caption 15 above it and the cost 11 below.
// The caption is held to the button's width less 24, so a long translation stays off the edges.
SimpleButton* PenetrateUtil::createFightButton(std::string_view caption, int stamina, int width, int height) {
    auto* button = CommponentGen::newControlButton(width, height);
    button->place(ui::label(caption, {.size = 22, .maxWidth = width - 24.f}),
                  {.at = button->centre() + Vec2(0, 15), .z = ButtonTag::kLabel});
    button->place(ui::amount("com_physical.png", stamina, {.size = 20}),
                  {.at = button->centre() - Vec2(0, 11), .z = ButtonTag::kLabel});
    return button;
}
