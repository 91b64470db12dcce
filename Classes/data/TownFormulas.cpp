/*
 * Works out glory and loot from the player's state and the opponent's record, and writes silver
 * and food into the records of the buildings on the map. Both resources run through the same code,
 * with a Stock naming the building codes and record fields to use. The refresh functions fill the
 * buildings, and robResource adds up what they hold, so its sum is only as fresh as the last
 * filling. Several functions here gather their figures and pass them to an overload of the same
 * name that takes them as arguments.
 */
#include "data/TownFormulas.h"

#include "data/Vars.h"
#include "data/rules/Const.h"
#include "data/tables/Infos.h"
#include "net/Database.h"
#include "pub/Util.h"
#include "scene/MainScene.h"
#include "scene/TroopsLayer.h"
#include "units/Surroundings.h"
#include "units/buildings/StorageBuilding.h"

namespace FormulaUtil {
namespace {

// Where silver, or food, is made and kept.
struct Stock {
    int producer;
    int storage;
    // Pointers to members, so that one function can read or write the silver or the food field of
    // whichever record it is given.
    int _BuildingDtoData::*stored;
    int buildingModelData::*capacity;
    int PlayerDto::*own;
    int FightPlayerInfo::*opponents;
};

// The capacity for silver is the model's maxStoredGold, despite the different word.
constexpr Stock kSilver = {
    Code::SilverMine,     Code::SilverStorage,     &_BuildingDtoData::silverStorage, &buildingModelData::maxStoredGold,
    &PlayerDto::m_silver, &FightPlayerInfo::silver};
constexpr Stock kFood = {
    Code::Farm,         Code::FoodStorage,     &_BuildingDtoData::foodStorage, &buildingModelData::maxStoredFood,
    &PlayerDto::m_food, &FightPlayerInfo::food};

// Null for anything but silver and food, which callers must test for.
const Stock* stockOf(int type) {
    return type == ResourceType::Silver ? &kSilver : type == ResourceType::Food ? &kFood : nullptr;
}

// The war type is tested first, because only a raid's record is read as a FightPlayerInfo. Callers
// must expect null.
const FightPlayerInfo* raidOpponent() {
    return troopsLayer().m_warType == WarType::Raid ? troopsLayer().warRecord<FightPlayerInfo>() : nullptr;
}

// Filters its own copy of the list, so the layer's children stay untouched, and keeps their order.
std::vector<Building*> buildingsOf(std::initializer_list<int> codes) {
    auto buildings = troopsLayer().getChildrenBuilding();
    std::erase_if(buildings,
                  [&](const Building* building) { return std::ranges::count(codes, building->getCode()) == 0; });
    return buildings;
}

// Cuts what the producers hold down to their lootable part, and returns the loot of the stores.
int exposeLoot(const Stock& stock, const FightPlayerInfo& opponent, int townHallLevel) {
    const float rate = getTownHallSubRate(townHallLevel);
    for (Building* producer : buildingsOf({stock.producer, Code::Fenghuotai})) {
        // A reference into the building's record: the cut amount replaces the full one. A second
        // call would therefore cut what the first one left.
        int& stored = producer->getDto().*stock.stored;
        stored = lootInProducer(stored, rate);
    }
    return lootInStorages(opponent.*stock.opponents, townHallLevel, rate);
}

void fillStorages(const Stock& stock, int amount) {
    const auto storages = buildingsOf({stock.storage});
    std::vector<int> capacities;
    for (const Building* storage : storages) capacities.push_back(storage->getModel().*stock.capacity);
    // The shares come back in the order of the capacities, which is that of the storages, so one
    // index serves both lists.
    const auto shares = spreadOverStorages(amount, capacities);
    for (size_t i = 0; i < storages.size(); ++i) {
        storages[i]->getDto().*stock.stored = shares[i];
        // The cast relies on every building with a storage code being a StorageBuilding. The
        // picture is refreshed after the new amount is in place, since it shows how full the store
        // is.
        static_cast<StorageBuilding*>(storages[i])->refreshContainerImg();
    }
}

std::vector<Building*> stageHolders(const Stock& stock) {
    return buildingsOf({Code::TownHall, stock.producer, stock.storage});
}

void shareEvenly(const Stock& stock, int amount) {
    const auto holders = stageHolders(stock);
    const int count = static_cast<int>(holders.size());
    // The first holder takes the remainder, so nothing is lost to rounding: 100 over three holders
    // gives 34, 33 and 33. Without holders the body never runs, so there is no division by zero.
    for (int i = 0; i < count; ++i) holders[i]->getDto().*stock.stored = amount / count + (i == 0 ? amount % count : 0);
}

// The opponent whose glory is at stake; logged when there is none.
const FightPlayerInfo* gloryOpponent() {
    const FightPlayerInfo* opponent = raidOpponent();
    if (!opponent) Log::write("ERROR");
    return opponent;
}

int gloryFactor() {
    return infos().vrlConst->getConstValue("rob.golory.fact");
}

}  // namespace

int gloryFormula(bool win) {
    const FightPlayerInfo* opponent = gloryOpponent();
    // Without an opponent there is nothing to compare with, and the glory is 0.
    return opponent ? gloryFormula(win, playerDto().m_glory, opponent->glory, gloryFactor()) : 0;
}

int raidGlory(int stars) {
    const FightPlayerInfo* opponent = gloryOpponent();
    return opponent ? raidGlory(stars, playerDto().m_glory, opponent->glory, gloryFactor()) : 0;
}

float getTownHallSubRate(int targetLevel) {
    return getTownHallSubRate(targetLevel, Vars::getInstance()->m_townHallLevel, Util::getVIPLevel());
}

int getPvpCost() {
    return getPvpCost(Vars::getInstance()->m_townHallLevel);
}

int robResource(int type) {
    const Stock* stock = stockOf(type);
    if (!stock) return 0;
    int total = 0;
    // The town hall counts too, as it is filled before the storages.
    for (const Building* holder : buildingsOf({stock->producer, stock->storage, Code::TownHall, Code::Fenghuotai})) {
        total += holder->getDto().*stock->stored;
    }
    return total;
}

void putResIntoStorageRefresh(int type) {
    const Stock* stock = stockOf(type);
    if (!stock) return;
    Building* townHall = troopsLayer().getFirstBuilding(Code::TownHall);
    if (!townHall) return Log::write("TownHall is NULL!!!");

    // Outside a raid, in a war of another type as well, the player's own stock is spread.
    const FightPlayerInfo* opponent = troopsLayer().m_inWar ? raidOpponent() : nullptr;
    const int total = opponent ? exposeLoot(*stock, *opponent, townHall->getLv()) : playerDto().*stock->own;
    // The hall is filled first and the storages share the rest: with room for 1000 in the hall, a
    // total of 5000 leaves 4000 for them, and a total of 800 leaves 0, which still resets their
    // amounts.
    const int inHall = std::min(townHall->getModel().*stock->capacity, total);
    townHall->getDto().*stock->stored = inHall;
    fillStorages(*stock, total - inHall);
}

void putResIntoStorageRefresh4PVE(int silver, int food) {
    const auto buildings = troopsLayer().getChildrenBuilding();
    // Clears every building, not only the holders, so that no amount from an earlier filling stays
    // behind.
    for (Building* building : buildings) building->getDto().silverStorage = building->getDto().foodStorage = 0;
    // Both resources are shared out or neither is: 500 silver with no building to hold it also
    // keeps the food from being placed. An amount of 0 needs no holder.
    if ((silver <= 0 || !stageHolders(kSilver).empty()) && (food <= 0 || !stageHolders(kFood).empty())) {
        shareEvenly(kSilver, silver);
        shareEvenly(kFood, food);
    }
    // On a large map the first holders chose their picture long before this.
    for (Building* building : buildings) {
        if (auto* holder = dynamic_cast<StorageBuilding*>(building)) holder->refreshContainerImg();
    }
}

}  // namespace FormulaUtil
