/*
 * Reads the game's tables through infos() and turns stored buildings and heroes into the records
 * that clients receive. Traps have a table of their own, so the functions that accept a trap's
 * code branch on it before they touch the ordinary building rows. Nothing is cached or changed
 * here: each call looks its rows up anew, and the speed of activities also depends on the current
 * time.
 */
#include "server/world/Rows.h"

#include "data/rules/Const.h"
#include "data/tables/Infos.h"
#include "server/world/Calendar.h"

namespace server {
namespace {

const OncebuildingModelData& trapRow(int code) {
    return infos().onceBuildingsInfo->getOnceBuildingModelData(code, 1);
}

}  // namespace

int constant(std::string_view name) {
    return infos().vrlConst->getConstValue(name);
}

const buildingModelData& buildingRow(int code, int level) {
    return infos().buildingsInfo->getBuildingModelData(code, level);
}

const buildingModelData& rowOf(const Building& building) {
    return buildingRow(building.code, building.level);
}

// A trap's level is ignored, since its row is read at level 1 whatever the caller passes.
Price buildPrice(int code, int level) {
    if (Const::isTrapsBuilding(code)) return {trapRow(code).buildResource, trapRow(code).buildCost};
    const buildingModelData& row = buildingRow(code, level);
    return {row.buildResource, row.buildCost};
}

int footprint(int code) {
    return Const::isTrapsBuilding(code) ? trapRow(code).width : buildingRow(code, 1).width;
}

int activitySpeed(int kind) {
    return infos().activityInfo->getSpeedX(kind, now());
}

// Climbs from level 0 and stops before the first level whose row is empty (code 0) or asks for a
// higher town hall. If levels 1 to 3 asked for town halls 1, 2 and 4, a town hall of 3 would give
// 2. The empty row past the last level is what ends the loop for a high town hall.
int topLevel(int code, int townHallLevel) {
    if (code == Code::TownHall) return townHallLevel;
    if (Const::isTrapsBuilding(code)) return 1;
    for (int level = 0;; ++level) {
        const buildingModelData& next = buildingRow(code, level + 1);
        if (next.code == 0 || next.townHallLevel > townHallLevel) return level;
    }
}

// The record has no separate flag in storage for running work: any finish time other than 0 counts
// as under construction.
_BuildingDtoData recordOf(const Building& building) {
    return {.uid = building.id,
            .code = building.code,
            .level = building.level,
            .stateTime = building.finishTime,
            .column = building.column,
            .row = building.row,
            .repairState = building.ruined,
            .silverStorage = building.silver,
            .foodStorage = building.food,
            .underConstruction = building.finishTime != 0,
            .gemReward = building.gemReward,
            .expReward = building.expReward,
            .ammunition = building.ammunition,
            .extraState = building.mode};
}

// Quality is not stored with the hero but taken from its table row; a code without a row gives
// quality 0 instead of failing.
_HeroDtoData recordOf(const Hero& hero) {
    const auto& heroes = infos().heroInfo->getAllBaseHeroModelData();
    const auto row = heroes.find(hero.code);
    return {.uid = hero.id,
            .code = hero.code,
            .campId = hero.campId,
            .healEndTime = hero.healEndTime,
            .quality = row == heroes.end() ? 0 : row->second.quality,
            .level = hero.level,
            .exp = hero.exp,
            .star = hero.star,
            .skillLevel = hero.skillLevel,
            .skillExp = hero.skillExp,
            .talentType = hero.talentType,
            .talentLevel = hero.talentLevel,
            .linePosition = hero.linePosition,
            .cityId = hero.cityId};
}

std::vector<int> stagesInPlayOrder() {
    const PveCheckpointsInfo& stages = *infos().pveCheckpointsInfo;
    std::vector<int> ids;
    for (const auto& [key, stage] : stages.rows()) ids.push_back(stage.ID);
    // Sorts the stage ids by their chapter ids, not by their own value.
    std::ranges::sort(ids, {}, [&](int id) { return stages.getChapterIdById(id); });
    return ids;
}

}  // namespace server
