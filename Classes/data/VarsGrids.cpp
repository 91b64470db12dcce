/*
 * Turns the buildings on the troops layer into grids for placing, deploying, patrols and path
 * searches. The plain grids are rebuilt only on request, so hasObstacle answers from the last
 * genObstacleMapdata. Grids for path searches are made from a shared list of footprints, and
 * cached by what they exclude until clearMapCache drops them. That call is therefore needed
 * whenever buildings change in a way that paths should notice.
 */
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
    // Cells are stored by row first. Those beyond the edge are dropped without a word, so callers
    // may pass footprints that reach over it.
    if (Grid::contains(cell.column, cell.row)) cells[cell.row][cell.column] = value;
}

// The cells that a live building blocks. Only its core blocks: soldiers walk on the rim of its footprint, and all over
// a camp.
struct Blocker {
    // This pointer and the parent are only compared, never followed, so they may outlive what they
    // point to.
    const Building* building;
    int id;
    int code;
    Vec2 position;
    int size;
    const Node* parent;
    std::vector<CPosition> cells;

    explicit Blocker(const Building* live)
        : building(live),
          id(live->getAiId()),
          code(live->getCode()),
          position(live->getPosition()),
          size(live->getSize()),
          parent(live->getParent()) {
        const CPosition anchor = live->getCell();
        // A building whose anchor is off the grid blocks nothing.
        if (!Grid::contains(anchor.column, anchor.row)) return;
        cells.push_back(anchor);
        // A building of size 4 asks for the grid of size 2 and a camp for that of size 1; sizes 1
        // and 2 block their anchor alone.
        if (size > 2) std::ranges::copy(live->grids(code == Code::Camp ? 1 : size - 2), std::back_inserter(cells));
    }

    bool standsAs(const Building* live) const {
        // An address can be used again for a new building, so the other properties have to agree
        // as well.
        return live == building && live->getAiId() == id && live->getCode() == code &&
               live->getPosition() == position && live->getSize() == size && live->getParent() == parent;
    }
};

// Kept while the live buildings stay as they were, so that a grid for another excluded building or code is marked
// without working out every footprint again. Guarded by the grid lock.
std::vector<Blocker> blockers;

// Call with the grid lock held, and keep it while using the result, as a later call may rebuild
// the list.
const std::vector<Blocker>& liveBlockers() {
    const std::vector<Building*>& buildings = troopsLayer().allBuildings();
    auto known = blockers.begin();
    const bool unchanged = std::ranges::all_of(buildings, [&](const Building* building) {
        // Walks both lists in step and moves on only for live buildings. If B of A, B, C falls, C
        // is compared with the entry of B and the list is rebuilt.
        return !TroopsLayer::isLive(building) || (known != blockers.end() && (known++)->standsAs(building));
    });
    // Entries left over mean that buildings at the end of the list are gone, which the comparison
    // above does not notice.
    if (unchanged && known == blockers.end()) return blockers;
    blockers.clear();
    for (const Building* building : buildings) {
        if (TroopsLayer::isLive(building)) blockers.emplace_back(building);
    }
    return blockers;
}

template <class Block>
void forEachBlockedCell(int excludedId, int excludedCode, Block block) {
    for (const Blocker& blocker : liveBlockers()) {
        // Traps never block. The exclusion is applied here and not in the stored list, so one list
        // serves every grid.
        if (Const::isTrapsBuilding(blocker.code) || blocker.code == excludedCode || blocker.id == excludedId) continue;
        for (const CPosition cell : blocker.cells) block(cell);
    }
}

Grid::Cells blockedCells(int excludedId, int excludedCode) {
    Grid::Cells cells{};
    forEachBlockedCell(excludedId, excludedCode, [&](CPosition cell) { mark(cells, cell, 1); });
    return cells;
}

void retargetSoldiersAtWalls() {
    for (SoldierBase* soldier : troopsLayer().getChildrenSoldier()) {
        // Defenders and the Boomer keep their targets.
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
    const auto gridHeld = OCBridge::lockMutex(gridLock);
    m_heroPatrolMapData = blockedCells(-1, -1);
    // The rings belong to the old grid, so they go with it.
    m_heroPatrolPaths.clear();
}

const CMapScene& Vars::roadSeekGrid(int excludedId, int excludedCode) {
    const auto lock = OCBridge::lockMutex(gridLock);
    const auto [cached, isNew] = m_roadSeekGridCache.try_emplace({excludedId, excludedCode});
    CMapScene& grid = cached->second;
    // Only a new key is filled in; a known one returns the grid as it was first built. Adding
    // other grids does not move it, but the reference ends with clearMapCache.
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
        // Writes the same format as mapData4RoadSeekArray2string: one digit per cell and a line
        // break after each row.
        for (int column = 0; column < grid.width(); ++column) text += grid.isBlocked({column, row}) ? '1' : '0';
        text += '\n';
    }
    return text;
}

std::string Vars::genRsWall(int excludedId) {
    // Everything starts out blocked and walls are then opened, so the excluded wall simply stays
    // blocked.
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
    // Must come before the array is read, since it also keeps the indices within the grid.
    if (!Grid::contains(column, row) || (mode == kForPlacing && !Grid::isBuildable(column, row))) return true;
    const int code = m_obstacleMapData[row][column];
    // An empty cell is free and, when placing, an occupied one is not. Only for deploying does it
    // matter what stands there.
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
    // With units kept, the caches are dropped but the status of the walls is not refreshed either.
    if (keepUnits) return;
    troopsLayer().refreshWallCloseStatus();
    // Comes after the caches are emptied, so that the new targets are not chosen by paths from
    // before the change.
    if (troopsLayer().m_inWar) retargetSoldiersAtWalls();
}
