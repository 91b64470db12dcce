#include <ranges>

#include "data/Vars.h"
#include "data/rules/Builders.h"
#include "data/rules/Const.h"
#include "data/rules/FormulaUtil.h"
#include "data/rules/Storage.h"
#include "data/tables/Infos.h"
#include "net/DataInteraction.h"
#include "net/Database.h"
#include "platform/sdk/Analytics.h"
#include "pub/Util.h"
#include "scene/EffectLayer.h"
#include "scene/MainScene.h"
#include "scene/TopLayer.h"
#include "scene/TroopsLayer.h"
#include "units/BuildingOptUI.h"
#include "units/Surroundings.h"
#include "units/buildings/EconomicBuilding.h"
#include "units/buildings/Obstacles.h"
#include "units/buildings/TrainingBuilding.h"

namespace {

constexpr int kDebugMarkTag = 111;

std::vector<Building*> buildingsAtWork() {
    auto buildings = troopsLayer().getChildrenBuilding();
    std::erase_if(buildings, [](const Building* building) { return building->getUpgradeFinishedTime() <= 0; });
    return buildings;
}

std::vector<Building*> buildingsWithWorker() {
    auto buildings = buildingsAtWork();
    std::erase_if(buildings, [](const Building* building) { return !Builders::keepsBusy(building->getCode()); });
    return buildings;
}

std::optional<int> houseLevel() {
    const Building* house = troopsLayer().getFirstBuilding(Code::WomanHouse);
    return house ? std::optional(house->getLv()) : std::nullopt;
}

int& knownCapacity(int resourceType) {
    Vars* vars = Vars::getInstance();
    return resourceType == ResourceType::Silver ? vars->m_totalSilverStorage : vars->m_totalFoodStorage;
}

}  // namespace

namespace Util {

int getMaxWorkers() {
    return Builders::total(houseLevel());
}

int freeWorkers() {
    return Builders::free(houseLevel(), buildingsAtWork() | std::views::transform(&Building::getCode));
}

Building* getShortestTimeBuilding() {
    const auto busy = buildingsWithWorker();
    return busy.empty() ? nullptr : *std::ranges::min_element(busy, {}, &Building::getUpgradeFinishedTime);
}

void finishedAtOnce(Building* building) {
    if (!building) return;
    if (auto* obstacle = dynamic_cast<Obstacles*>(building)) {
        DataInteraction::getInstance()->moveOffObstaclesAtOnce(obstacle->getUid());
        return obstacle->moveOffDone(nullptr);
    }
    DataInteraction::getInstance()->fastFinishBuilding(building->getUid());
    const std::string item = tr("yuanbao.oneKeyCompleteBuilding");
    AnalyticsItem::onPurchase(item, 1, FormulaUtil::time2Yuanbao(building->getUpgradeFinishedTime()));
    AnalyticsItem::onUse(item, 1);
    building->updateOK(MainScene::Instance()->m_topLayer);
}

void sycnBuildingDto2DataBaseDto(Building* building) {
    _BuildingDtoData* stored = Database::getInstance()->findBuilding(building->getUid());
    if (!stored) return;
    stored->level = building->getDto().level;
    stored->stateTime = building->getDto().stateTime;
    stored->underConstruction = building->getDto().underConstruction;
    stored->repairState = building->getDto().repairState;
}

void sycnBarrackSpellLabBuildingDto2DataBaseDto() {
    for (_BuildingDtoData& record : Database::getInstance()->buildingDtoDatas) {
        if (record.code != Code::Barrack && record.code != Code::SpellForge) continue;
        if (const auto* trainer = dynamic_cast<TrainingBuilding*>(troopsLayer().getBuildingByUid(record.uid))) {
            record.trainQueue = trainer->queueAsRecord();
        }
    }
}

void fullHideOpen(int resourceType) {
    const int code = resourceType == ResourceType::Food ? Code::Farm : Code::SilverMine;
    for (Building* producer : troopsLayer().getBuildingsByCode(code)) {
        static_cast<EconomicBuilding*>(producer)->setStorageFull(false);
    }
}

int getTotalStroageAmount(int storageCode, int resourceType) {
    if (resourceType != ResourceType::Silver && resourceType != ResourceType::Food) return 0;
    auto levels =
        Database::getInstance()->buildingDtoDatas |
        std::views::filter([storageCode](const _BuildingDtoData& record) { return record.code == storageCode; }) |
        std::views::transform(&_BuildingDtoData::level);
    return std::max(Storage::townCapacity(storageCode, resourceType, levels), knownCapacity(resourceType));
}

int keptInStorage(int resourceType, int amount) {
    const bool silver = resourceType == ResourceType::Silver;
    return Storage::keeps(amount, silver ? playerDto().m_silver : playerDto().m_food,
                          getTotalStroageAmount(silver ? Code::SilverStorage : Code::FoodStorage, resourceType));
}

void refreshMyTotalStroageAmount(int storageCode) {
    if (storageCode != Code::SilverStorage && storageCode != Code::FoodStorage) return;
    const int resourceType = storageCode == Code::SilverStorage ? ResourceType::Silver : ResourceType::Food;
    const int total =
        Storage::townCapacity(storageCode, resourceType,
                              troopsLayer().getBuildingsByCode(storageCode) | std::views::transform(&Building::getLv));
    knownCapacity(resourceType) = std::max(total, knownCapacity(resourceType));
}

void clearAllBuildingSelected(int keepId) {
    for (Building* building : troopsLayer().getChildrenBuilding()) {
        if (building->getAiId() == keepId || !building->isSelected()) continue;
        building->setSelectedEffect(false);
        if (building->isPlacingNew()) building->getOptUI()->cancel();
    }
}

Building* getBuildingSelected(bool force) {
    if (!force && Vars::getInstance()->m_selectedBuildingId == -1) return nullptr;
    for (Building* building : troopsLayer().allBuildings()) {
        if (TroopsLayer::isLive(building) && building->getOptUI()->isVisible()) return building;
    }
    return nullptr;
}

void test() {
    for (const _BuildingDtoData& record : Database::getInstance()->buildingDtoDatas) {
        if (record.code != Code::SilverMine) continue;
        Log::write("Database::getInstance()->buildingDtoDatas[i].silverStorage={},code={}", record.silverStorage,
                   record.code);
    }
}

void debugMarkPoint(Vec2 cell, bool clear) {
    debugMarkPoint(CPosition{static_cast<int>(cell.x), static_cast<int>(cell.y)}, clear);
}

void debugMarkPoint(CPosition cell, bool clear) {
    debugMarkPosition(colRow2Point(cell.column, cell.row, 1), clear);
}

void debugMarkPosition(Vec2 position, bool clear) {
    Node* layer = MainScene::Instance()->m_effectLayerTop;
    while (clear && layer->getChildByTag(kDebugMarkTag)) layer->removeChildByTag(kDebugMarkTag);
    layer->place(Sprite::create("1green.png"), {.at = position, .z = kDebugMarkTag, .tag = kDebugMarkTag});
}

}  // namespace Util
