#include <fmt/format.h>

#include "data/Vars.h"
#include "data/rules/Const.h"
#include "pub/OCBridge.h"
#include "scene/MainScene.h"
#include "scene/TroopsLayer.h"
#include "units/Building.h"
#include "units/LockEnemyCache.h"
#include "units/Surroundings.h"
#include "units/soldiers/SoldierBase.h"

namespace {

std::mutex patrolPathLock;
std::mutex gridLock;  // taken after Vars::m_roadSeekLock

void mark(Grid::Cells& cells, CPosition cell, int value) {
    if (Grid::contains(cell.column, cell.row)) cells[cell.row][cell.column] = value;
}

// Only a building's core blocks: soldiers walk on the rim of its footprint, and all over a camp.
template <class Block>
void forEachBlockedCell(int excludedId, int excludedCode, Block block) {
    for (const Building* building : troopsLayer().getChildrenBuilding()) {
        const int code = building->getCode();
        const CPosition anchor = building->getCell();
        if (Const::isTrapsBuilding(code) || code == excludedCode || building->getAiId() == excludedId) continue;
        if (!Grid::contains(anchor.column, anchor.row)) continue;
        block(anchor);
        if (building->getSize() <= 2) continue;
        for (const CPosition cell : building->grids(code == Code::Camp ? 1 : building->getSize() - 2)) block(cell);
    }
}

Grid::Cells blockedCells(int excludedId, int excludedCode) {
    Grid::Cells cells{};
    forEachBlockedCell(excludedId, excludedCode, [&](CPosition cell) { mark(cells, cell, 1); });
    return cells;
}

void retargetSoldiersAtWalls() {
    for (SoldierBase* soldier : troopsLayer().getChildrenSoldier()) {
        if (soldier->getSide() != Side::Attacker || soldier->getCode() == Code::Boomer) continue;
        const BaseAI* target = soldier->getTarget();
        if (target && target->getCode() == Code::Wall) soldier->setTaget();
    }
}

}  // namespace

void Vars::refreshMapData() {
    m_mapData = {};
    for (const Building* building : troopsLayer().getChildrenBuilding()) {
        mark(m_mapData, building->getCell(), building->getCode());
    }
}

void Vars::genObstacleMapdata() {
    m_obstacleMapData = {};
    for (const Building* building : troopsLayer().getChildrenBuilding()) {
        for (const CPosition cell : building->myGrids()) mark(m_obstacleMapData, cell, building->getCode());
    }
}

void Vars::genRoadSeekMapdata4HeroPatrol() {
    const auto lock = OCBridge::lockMutex(patrolPathLock);
    m_heroPatrolMapData = blockedCells(-1, -1);
    m_heroPatrolPaths.clear();
}

const CMapScene& Vars::roadSeekGrid(int excludedId, int excludedCode) {
    const auto lock = OCBridge::lockMutex(gridLock);
    const auto [cached, isNew] = m_roadSeekGridCache.try_emplace({excludedId, excludedCode});
    CMapScene& grid = cached->second;
    if (isNew) {
        grid.initMapGrid("", Grid::kSize, Grid::kSize, false);
        forEachBlockedCell(excludedId, excludedCode, [&](CPosition cell) { grid.block(cell); });
    }
    return grid;
}

std::string Vars::genRoadSeekMapdata(int excludedId, int excludedCode) {
    const CMapScene& grid = roadSeekGrid(excludedId, excludedCode);
    std::string text;
    for (int row = 0; row < grid.height(); ++row) {
        for (int column = 0; column < grid.width(); ++column) text += grid.isBlocked({column, row}) ? '1' : '0';
        text += '\n';
    }
    return text;
}

std::string Vars::genRsWall(int excludedId) {
    for (auto& row : m_wallMapData) row.fill(1);
    for (const Building* wall : troopsLayer().getBuildingsByCode(Code::Wall)) {
        if (wall->getAiId() != excludedId) mark(m_wallMapData, wall->getCell(), 0);
    }
    return mapData4RoadSeekArray2string(m_wallMapData);
}

std::string Vars::mapData4RoadSeekArray2string(const Grid::Cells& cells) {
    std::string text;
    for (const auto& row : cells) {
        for (const int cell : row) text += std::to_string(cell);
        text += '\n';
    }
    return text;
}

bool Vars::hasObstacle(int column, int row, int mode) const {
    if (!Grid::contains(column, row) || (mode == kForPlacing && !Grid::isBuildable(column, row))) return true;
    const int code = m_obstacleMapData[row][column];
    if (code == 0 || mode != kForDeploying) return code != 0;
    // Whatever the attacker cannot see must not give itself away.
    return !Const::isTrapsBuilding(code) && code != Code::Tesla && !Const::isDecorationBuilding(code) &&
           !Const::isObstaclesBuilding(code);
}

bool Vars::isNullPoint(Vec2 point) {
    return point == Vec2(kNullCoordinate, kNullCoordinate);
}

void Vars::mapDataDebug2Output() const {
    Log::line("================");
    for (const auto& row : m_obstacleMapData) Log::write("[{},]", fmt::join(row, ","));
}

void Vars::clearMapCache(bool keepUnits) {
    {
        // Not held any longer: a soldier that picks a new target searches a path, which takes this lock.
        const auto lock = OCBridge::lockMutex(m_roadSeekLock);
        m_roadSeekCache.clear();
        m_roadSeekGridCache.clear();
        LockEnemyCache::clearAll();
    }
    if (keepUnits) return;
    troopsLayer().refreshWallCloseStatus();
    if (troopsLayer().m_inWar) retargetSoldiersAtWalls();
}
