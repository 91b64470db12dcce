/*
 * Draws a wall joined to its neighbours and lets a straight line of walls act as one.
 * selectBatch() finds the line and setUnions() stores its ids in Vars::m_unions, from which
 * batch() looks the walls up again for each action. The overrides for clicking, placing, moving
 * and going back test isInBatch() first and fall back to the single-wall behaviour. The line's
 * direction is static, so there is one batch at a time for all walls.
 */
#include "units/buildings/Wall.h"

#include <algorithm>

#include "data/tables/Infos.h"
#include "pub/Util.h"
#include "scene/TextLabelLayer.h"
#include "ui/commands/BuildingCommands.h"
#include "ui/commands/MenuSet.h"
#include "units/AIFactory.h"
#include "units/AIUtil.h"
#include "units/BuildingOptUI.h"
#include "units/Surroundings.h"
#include "units/buildings/WallLayout.h"

namespace {

constexpr CPosition kAlongRow{1, 0};
constexpr CPosition kAlongColumn{0, 1};

}  // namespace

bool Wall::init(int level) {
    if (!ContinuousBuilding::init(Code::Wall, level, 1)) return false;
    showJoints(false, false);
    return true;
}

void Wall::refresh() {
    const auto [column, row] = getCell();
    // A wall off the grid keeps the picture it has.
    if (!Grid::contains(column, row)) return;
    const Grid::Cells& codes = vars().m_mapData;
    showJoints(WallLayout::hasWall(codes, {column - 1, row}), WallLayout::hasWall(codes, {column, row - 1}));
}

// Each wall draws the joints to the two neighbours behind it.
void Wall::showJoints(bool left, bool right) {
    const char* joints = left && right ? "_both" : left ? "_left" : right ? "_right" : "";
    // The picture level is raised to at least 1, so a wall at level 0 still gets a picture.
    repalceImage(fmt::format("{}-{}{}.png", m_code, std::max(AIFactory::getAiLevelImage(m_level, m_code), 1), joints));
}

bool Wall::isCloseWall() {
    m_closed = WallLayout::isClosed(vars().m_mapData, getCell());
    return m_closed;
}

void Wall::updateOK(Node* sender) {
    ContinuousBuilding::updateOK(sender);
    refresh();
}

bool Wall::canUpgrade() const {
    const buildingModelData& next = infos().buildingsInfo->getBuildingModelData(m_code, m_level + 1);
    // A row with another code means that there is no next level.
    return next.code == m_code && next.townHallLevel <= vars().m_townHallLevel;
}

MenuButtons Wall::genMenuBtns() {
    if (isVisiting()) return ContinuousBuilding::genMenuBtns();
    if (!vars().m_unions.empty()) return genRotationsBtns();
    MenuButtons buttons = ContinuousBuilding::genMenuBtns();
    // Only tests for a line here; nothing is selected until the button is used.
    if (selectBatch(true)) buttons.push_back(make<WallBatchSelect>(m_aiId));
    // Brings the last button to second place: a, b, c, d becomes a, d, c, b.
    if (buttons.size() > 1) std::swap(buttons[1], buttons.back());
    return buttons;
}

MenuButtons Wall::genRotationsBtns() {
    MenuButtons buttons{make<WallBatchRotate>(m_aiId)};
    if (std::ranges::any_of(batch(), &Wall::canUpgrade)) buttons.push_back(make<BatchUpgrade>(m_aiId));
    return buttons;
}

void Wall::showMenuBtnsRotate() {
    MenuSet::getInstance()->closeAtOnce();
    MenuSet::getInstance()->reinit(genRotationsBtns());
}

// Ids that no longer lead to a wall are skipped, so the result can be shorter than m_unions.
std::vector<Wall*> Wall::batch() {
    std::vector<Wall*> walls;
    for (int unitId : vars().m_unions) {
        if (auto* wall = dynamic_cast<Wall*>(troopsLayer().getBuilding(unitId))) walls.push_back(wall);
    }
    return walls;
}

bool Wall::isInBatch() const {
    return vars().hasThisInUnions(m_aiId);
}

// The unbroken line that this wall is part of, in the direction's order.
std::vector<Wall*> Wall::lineThrough(CPosition direction) const {
    const CPosition own = getCell();
    const auto wallAt = [&](int steps) {
        return dynamic_cast<Wall*>(
            AIUtil::getBuildingByColRow(own.column + direction.column * steps, own.row + direction.row * steps));
    };
    // Walks back to the start of the line, then forward to the first gap. For a wall at column 5
    // in a line from 3 to 6, first ends at -2 and the walls at steps -2 to 1 are collected.
    int first = 0;
    while (wallAt(first - 1)) --first;
    std::vector<Wall*> line;
    while (Wall* wall = wallAt(first + static_cast<int>(line.size()))) line.push_back(wall);
    return line;
}

bool Wall::selectBatch(bool onlyTest) {
    // Dropped on another building, the wall is no part of the line that passes there.
    if (!canStandOn(getCell())) return false;
    const std::vector<Wall*> row = lineThrough(kAlongRow);
    const std::vector<Wall*> column = lineThrough(kAlongColumn);
    // Each line counts this wall itself, so a size of 1 means no neighbour in that direction.
    if (row.size() <= 1 && column.size() <= 1) return false;
    // On a tie the row wins.
    const bool alongRow = row.size() >= column.size();
    if (!onlyTest) setUnions(alongRow ? row : column, alongRow);
    return true;
}

void Wall::setUnions(const std::vector<Wall*>& line, bool alongRow) {
    s_batchAlongRow = alongRow;
    vars().m_unions.clear();
    // The ids must be in place before rememberBatchPlaces(), which finds the line through batch().
    for (const Wall* wall : line) vars().m_unions.push_back(wall->m_aiId);
    Util::clearAllBuildingSelected(-1);
    for (Wall* wall : line) wall->batchSelectEffect();
    rememberBatchPlaces();
    mainScene().m_textLabelLayer->clearTipText();
}

void Wall::batchSelectEffect() {
    m_optUI->canBePlant(true);
    m_optUI->setVisible(true);
    m_optUI->showGreenCells(true);
    selectAction(true);
    m_touching = true;
}

// The places that the server knows, and that the line returns to from one where it may not stand.
void Wall::rememberBatchPlaces() {
    vars().m_unionPositions.clear();
    for (Wall* wall : batch()) {
        vars().m_unionPositions[wall->m_aiId] = wall->getPosition();
        wall->setLastPosition(wall->getPosition());
    }
}

// Lays the line out with this wall on the cell.
void Wall::lineUpAround(CPosition cell) {
    const std::vector<Wall*> line = batch();
    const CPosition direction = s_batchAlongRow ? kAlongRow : kAlongColumn;
    // Starts at minus this wall's index, so that its own step is 0. As the third of four on column
    // 5 along a row, it puts the line on columns 3 to 6. The wall must be in the batch, which the
    // callers check; otherwise the whole line would land short of the cell.
    int steps = -static_cast<int>(std::ranges::find(line, this) - line.begin());
    for (Wall* wall : line) {
        // Recorded for each wall, so that logLastPos() does not lay the line out again for the
        // same cell.
        wall->m_lastCell = {cell.column + direction.column * steps, cell.row + direction.row * steps};
        wall->Unit::setPosition(Util::colRow2Point(wall->m_lastCell.column, wall->m_lastCell.row, 1));
        ++steps;
    }
    // The map data comes first, because refresh() chooses the joints from it.
    vars().refreshMapData();
    troopsLayer().refreshAll();
}

// Turns the line about this wall and keeps its order: walls on columns 4 to 6 of row 7, turned
// about the middle one, stand on rows 6 to 8 of column 5. Where they may not stand, nothing is
// sent and the remembered places stay the old ones.
void Wall::rotatBatch() {
    if (!isInBatch()) return;
    s_batchAlongRow = !s_batchAlongRow;
    lineUpAround(getCell());
    for (Wall* wall : batch()) wall->batchSelectEffect();
    setPosition(getPosition());
    if (!isPlaceabledPosition(getCell())) return;
    sentMoveXY2Server();
    vars().genObstacleMapdata();
}

void Wall::logLastPos(CPosition cell) {
    // Only the wall under the finger leads; walls that are put back one by one must not pull the others along.
    if (cell != m_lastCell && vars().m_movingBuildingId == m_aiId && isInBatch()) lineUpAround(cell);
    ContinuousBuilding::logLastPos(cell);
}

bool Wall::isPlaceabledPosition(CPosition cell) {
    if (!isInBatch()) return ContinuousBuilding::isPlaceabledPosition(cell);
    const std::vector<Wall*> line = batch();
    const bool placeable = std::ranges::all_of(line, [](Wall* wall) { return wall->canStandOn(wall->getCell()); });
    // One wall on a bad cell marks the whole line as not placeable.
    for (Wall* wall : line) wall->m_optUI->canBePlant(placeable);
    return placeable;
}

bool Wall::isClickOK(const Touch& touch) {
    if (!isInBatch()) return ContinuousBuilding::isClickOK(touch);
    // The call names Building so that it does not come back to this override and recurse without
    // end.
    return std::ranges::any_of(batch(), [&](Wall* wall) { return wall->Building::isClickOK(touch); });
}

void Wall::sentMoveXY2Server() {
    if (!isInBatch()) return ContinuousBuilding::sentMoveXY2Server();
    for (Wall* wall : batch()) wall->Building::sentMoveXY2Server();
    // Once sent, the new places become the ones to return to.
    rememberBatchPlaces();
}

void Wall::back2LastPoint() {
    if (!isInBatch()) return ContinuousBuilding::back2LastPoint();
    // Taken before the selection is cleared, since batch() depends on m_unions and may find
    // nothing afterwards.
    const std::vector<Wall*> line = batch();
    vars().clearUnionsSelected(true);
    for (Wall* wall : line) wall->leaveBatchSelection();
    AIUtil::cameraFocusOn(this);
}
