// Buildings, the army, research and what reaches the town's stores. Screens have already shown the effect of most
// requests, so the replies that merely confirm them need no handler.
#include "data/Vars.h"
#include "data/rules/Const.h"
#include "data/tables/Infos.h"
#include "modes/PenetrateUtil.h"
#include "net/DataInteraction.h"
#include "net/Network.h"
#include "net/replies/Handlers.h"
#include "scene/MainScene.h"
#include "scene/TroopsLayer.h"
#include "ui/MainUILayer.h"
#include "ui/ResourceUsingForm.h"
#include "units/Building.h"

namespace replies {
namespace {

// The reply is the full list, so it replaces the stored one. The corrections are made on the
// stored copy, and loading moves on only once they are done.
void playerBuildingInfoReturn(const reply::Buildings& buildings) {
    database().buildingDtoDatas = buildings.items;
    for (auto& building : database().buildingDtoDatas) {
        if (building.code == Code::Camp) building.foodStorage = 0;
    }
    playerDto().m_worker = 0;
    reachLoadState(LoadState::Buildings);
}

// The reply carries only the id, code and time. Whether work is under way follows from the level 1
// row: a build time of 30 marks the building as under construction, a build time of 0 leaves it
// complete at once.
void establishBuildingReturn(const reply::BuildingPlaced& placed) {
    const _BuildingDtoData record{
        .uid = placed.uid,
        .code = placed.code,
        .stateTime = placed.stateTime,
        .underConstruction = infos().buildingsInfo->getBuildingModelData(placed.code, 1).buildTime > 0,
    };
    database().buildingDtoDatas.push_back(record);
    Vars::getInstance()->setBuildingId(record);
}

// For the replies that say only that the work has begun.
template <class Body>
void workStarted(const Body&, const MessageHead& head) {
    runCallback(head, lastBuilding());
}

// Fits any body with a uid and a lastActionTime. It handles two replies by itself and is the first
// step of collectResourceReturn; an unknown uid changes nothing.
template <class Body>
void takeActionTime(const Body& update) {
    if (auto* building = database().findBuilding(update.uid)) building->lastActionTime = update.lastActionTime;
}

void collectResourceReturn(const reply::ResourceCollected& collected, const MessageHead& head) {
    takeActionTime(collected);
    // The callback runs whether or not the building is known; an empty payload tells it that there
    // is no new time to use.
    runCallback(head, database().findBuilding(collected.uid) ? Payload(collected.lastActionTime) : Payload());
}

void uploadTombstoneDataReturn(const reply::Tombstones& tombstones) {
    database().tombstones = tombstones.items;
    reachLoadState(LoadState::Tombstones);
}

void buyGoodsReturn(const reply::ShieldBought& shield, const MessageHead& head) {
    database().m_buyGoodsCode = shield.kind;
    // The server sends the shield's end, but what is stored is the number of seconds left when the
    // reply arrived.
    database().m_buyGoodsSeconds = secondsUntil(shield.endTime);
    // Taken out by the request's sequence id, so a reply for which no callback waits posts
    // nothing.
    if (const Callback callback = DataInteraction::getInstance()->takeCallback(head.m_seqId)) callback.post(hud());
}

void playerDrillGroundSoldierListReturn(const reply::Troops& troops) {
    auto& counts = Vars::getInstance()->m_troopCounts;
    // This map also holds the spell counts that hasSpellListReturn adds, and clearing it drops
    // them. The troops therefore have to arrive before the spells.
    counts.clear();
    for (const auto [code, count] : troops.items) counts[code] = count;
    reachLoadState(LoadState::Troops);
}

void barrackSoldierListReturn(const reply::BarrackQueues& queues) {
    for (const auto& queue : queues.items) {
        auto* barrack = database().findBuilding(queue.uid);
        // A queue for a building that is not in the list is skipped, so the buildings must have
        // been stored first. Barracks the reply does not mention keep their queues.
        if (!barrack) continue;
        barrack->lastActionTime = queue.lastActionTime;
        barrack->trainQueue.clear();
        for (const auto [code, count] : queue.slots) barrack->trainQueue.push_back({{code, count}});
    }
    reachLoadState(LoadState::BarrackQueues);
}

void producingSpellListReturn(const reply::SpellQueue& queue) {
    if (auto* forge = database().findBuilding(queue.uid)) {
        forge->lastActionTime = queue.lastActionTime;
        forge->trainQueue.clear();
        // The server sends one code per spell, not counts, so codes 7, 7 and 9 become three
        // entries of one each, in the order of the queue.
        for (const int code : queue.codes) forge->trainQueue.push_back({{code, 1}});
    }
    reachLoadState(LoadState::SpellQueue);
}

// Spells are kept twice, as a list and in the map of troop counts. Only the list is cleared,
// because the map already holds the soldiers.
void hasSpellListReturn(const reply::Spells& spells) {
    database().hasSpells.clear();
    for (const auto [code, count] : spells.items) {
        database().hasSpells.push_back({{code, count}});
        Vars::getInstance()->m_troopCounts[code] = count;
    }
    // Set before the load state is reported, so that whatever that step starts finds the flag
    // raised.
    database().m_playerDataReady = true;
    reachLoadState(LoadState::Spells);
}

void unlockSoldierSpellReturn(const reply::ResearchUnlocked&) {
    reachLoadState(LoadState::Research);
}

// Adds to the first tower in the player's list, up to what its level can hold. Without a tower the
// amount is not stored.
void storeInBeaconTower(int resourceType, int amount) {
    auto& buildings = database().buildingDtoDatas;
    const auto tower = std::ranges::find(buildings, int{Code::Fenghuotai}, &_BuildingDtoData::code);
    if (tower == buildings.end()) return;

    const auto& row = infos().buildingsInfo->getBuildingModelData(tower->code, tower->level);
    const bool isFood = resourceType == ResourceType::Food;
    // Choosing the member once lets the same choice serve the record here and the unit on the map
    // below.
    const auto store = isFood ? &_BuildingDtoData::foodStorage : &_BuildingDtoData::silverStorage;
    int& stored = (*tower).*store;
    // The sum is made in 64 bits and cut at the level's limit: 900 stored plus 300 with a limit of
    // 1000 gives 1000. Silver is held to the row's maxStoredGold.
    stored =
        static_cast<int>(std::min<int64_t>(int64_t{stored} + amount, isFood ? row.maxStoredFood : row.maxStoredGold));

    // By uid, because the map may be showing somebody else's town.
    if (!MainScene::existing()) return;
    for (Building* unit : MainScene::existing()->m_troopsLayer->getBuildingsByCode(Code::Fenghuotai)) {
        // The unit carries its own copy of the record, which would go on showing the old amount.
        if (unit->getDto().uid == tower->uid) unit->getDto().*store = stored;
    }
}

// What a lost town leaves goes one of three ways: into the tower, into the items, or, for any
// remaining type, to the player as Yuanbao.
void cityUpdateFenghuotaiResReturn(const reply::CityLost& leftover) {
    if (PenetrateUtil::isRecievedToFenghuotai(leftover.resourceType)) {
        storeInBeaconTower(leftover.resourceType, leftover.amount);
    } else if (Const::isJingYanDan(leftover.resourceType)) {
        database().addItem(leftover.resourceType, leftover.amount);
    } else {
        ResourceUsingForm::getInstance()->addResource(ResourceType::Yuanbao, leftover.amount);
    }
    // The list of towns has just come without this one, and its garrison is free again.
    for (_HeroDtoData& hero : database().heroDtoDatas) {
        // Here cityId 0 means no town. With towns 3 and 5 left, a hero in town 7 is released and
        // one in town 5 stays. This relies on citysInfoReturn having stored the new list first;
        // with the old one the garrison would stay bound.
        if (hero.cityId != 0 && std::ranges::count(database().cityDatas, hero.cityId, &_CityData::cityId) == 0)
            hero.cityId = hero.campId = 0;
    }
    postToHud(&MainUILayer::occupateCity);
}

}  // namespace

// The templates appear once for each body type they serve, and research levels are copied straight
// into their Database member.
Handlers townHandlers() {
    return {
        on(playerBuildingInfoReturn),
        on(establishBuildingReturn),
        on(workStarted<reply::UpgradeStarted>),
        on(workStarted<reply::ObstacleRemovalStarted>),
        on(takeActionTime<reply::BuildingFinished>),
        on(takeActionTime<reply::UpgradeCancelled>),
        on(collectResourceReturn),
        on(uploadTombstoneDataReturn),
        on(buyGoodsReturn),
        on(playerDrillGroundSoldierListReturn),
        on(barrackSoldierListReturn),
        on(producingSpellListReturn),
        on(hasSpellListReturn),
        on(unlockSoldierSpellReturn),
        on(cityUpdateFenghuotaiResReturn),
        replaces<reply::ResearchLevels>(&Database::soldierSpellLevels),
    };
}

}  // namespace replies
