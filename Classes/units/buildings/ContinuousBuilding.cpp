/*
 * Lets pieces such as walls be placed in a row. When a piece is confirmed and the limit for its
 * kind is not reached, a new one is put on a free cell beside it, selected by the direction of the
 * last two pieces where possible. m_lastWallCell in the main scene carries that direction from one
 * piece to the next.
 */
#include "units/buildings/ContinuousBuilding.h"

#include "units/AIUtil.h"
#include "units/Surroundings.h"
#include "units/buildings/WallLayout.h"

namespace {

std::optional<CPosition> previousPiece() {
    const Vec2 cell = mainScene().m_lastWallCell;
    if (cell == MainScene::kNoWallCell) return std::nullopt;
    return CPosition{static_cast<int>(cell.x), static_cast<int>(cell.y)};
}

// Straight on if that is free, otherwise on any free side of the piece.
std::optional<CPosition> freeCellAfter(CPosition placed) {
    const auto [column, row] = placed;
    const std::optional<CPosition> choices[] = {WallLayout::nextCell(vars().m_mapData, previousPiece(), placed),
                                                CPosition{column, row + 1}, CPosition{column, row - 1},
                                                CPosition{column + 1, row}, CPosition{column - 1, row}};
    for (const auto& cell : choices) {
        if (cell && !vars().hasObstacle(cell->column, cell->row)) return cell;
    }
    return std::nullopt;
}

}  // namespace

void ContinuousBuilding::touchEnded(const Touch* touch) {
    Building::touchEnded(touch);
    // A call without a touch is what continues the series, and only for pieces of one cell.
    if (touch || getSize() != 1) return;
    if (std::ssize(troopsLayer().getBuildingsByCode(m_code)) < allowedCount(m_code)) offerNextPiece();
}

void ContinuousBuilding::offerNextPiece() {
    const CPosition placed = getCell();
    // The obstacle map is renewed before the search so that it includes the piece just placed.
    vars().genObstacleMapdata();
    const std::optional<CPosition> cell = freeCellAfter(placed);
    Building* next = mainScene().placeUnit(m_code, false);
    if (!next) return;

    setSelectedEffect(false);
    if (cell) {
        next->setCell(cell->column, cell->row);
    } else {
        next->initPlace();
    }
    // Stored only after the search, which still needed the piece before this one to find the
    // direction.
    mainScene().m_lastWallCell = {placed.column, placed.row};
    refreshTownLayout();
    next->setPosition(next->getPosition());
    next->setLastPosition(next->getPosition());
    AIUtil::cameraFocusOn(next);
}
