/*
 * Decides where a building may stand, snaps it to the grid and reports its cell to the server.
 * Changes of place go through setPosition, which also judges the new place and passes the verdict
 * to the overlay. Nothing is sent from there; sentMoveXY2Server is a separate step for when a move
 * is final.
 */
#include <algorithm>

#include "net/BuildingMoveSender.h"
#include "pub/AudioUtils.h"
#include "pub/Util.h"
#include "scene/AllWarLayer.h"
#include "scene/TextLabelLayer.h"
#include "units/AIUtil.h"
#include "units/Building.h"
#include "units/BuildingOptUI.h"
#include "units/Surroundings.h"

bool Building::isPlaceabledPosition(CPosition cell) {
    return canStandOn(cell);
}

bool Building::canStandOn(CPosition cell) const {
    const Footprint footprint{cell, getSize()};
    // The building is left out of its own check, and one that is no longer live does not block the
    // ground.
    return footprint.isBuildable() && std::ranges::none_of(troopsLayer().allBuildings(), [&](const Building* other) {
               return other != this && footprint.overlaps(other->getFootprint()) && TroopsLayer::isLive(other);
           });
}

void Building::setCell(int column, int row) {
    setPosition(Util::colRow2Point(column, row, getSize()));
}

void Building::setPosition(Vec2 position) {
    const CPosition cell = Util::cellAt(position);
    Unit::setPosition(Util::colRow2Point(cell.column, cell.row, getSize()));
    if (m_floor) m_floor->setPosition(getPosition());
    // Compared before logLastPos overwrites m_lastCell, so a drag within one cell stays silent.
    if (cell != m_lastCell) AudioUtils::playSound(Sound::kBuildingMoved);
    // A line of walls follows here, and has to be in its new place before that place is judged.
    logLastPos(cell);

    m_optUI->canBePlant(isPlaceabledPosition(cell));
    if (!Const::isObstaclesBuilding(m_code)) troopsLayer().putToTop(this);
    if (m_touching && !isPlacingNew()) mainScene().m_textLabelLayer->moveLabel(this);
}

void Building::logLastPos(CPosition cell) {
    m_lastCell = cell;
}

void Building::back2LastPoint() {
    setPosition(m_lastPosition);
}

void Building::initPlace() {
    const Size screen = vars().m_winSize;
    initPlace(screen.width * 0.1f, screen.width * 0.9f, screen.height * 0.1f, screen.height * 0.9f);
}

void Building::initPlace(float left, float right, float bottom, float top) {
    const Node* world = mainScene().m_allWarLayer;
    const Vec2 centre = world->convertToNodeSpace(vars().m_winSize.centre());
    std::optional<Vec2> nearest;
    for (float x = left; x < right; x += Grid::kTileWidth) {
        for (float y = bottom; y < top; y += Grid::kTileHeight) {
            const Vec2 point = world->convertToNodeSpace({x, y});
            // Distance is tested first, which spares the walk over all buildings for points that
            // could not win anyway.
            const bool nearer = !nearest || point.distanceTo(centre) < nearest->distanceTo(centre);
            if (nearer && canStandOn(Util::cellAt(point))) nearest = point;
        }
    }

    // With no free point on the screen, AIUtil::setFreeGrid looks for a place; failing that too,
    // the building goes to the origin, where the overlay shows whether it may stand.
    if (nearest) {
        setPosition(*nearest);
    } else if (!AIUtil::setFreeGrid(this)) {
        setPosition({});
    }
    m_optUI->setNewBuild(true);
}

void Building::sentMoveXY2Server() {
    // A uid of 0 means that the building has not been founded, so there is no record to move.
    if (m_dto.uid == 0) {
        Log::line("服务端同步.UID错误");
        return;
    }
    const CPosition cell = getCell();
    Log::write("发到服务端同步Cache*****ID={},col={},row={}", m_dto.uid, cell.column, cell.row);
    BuildingMoveSender::getInstance()->sentDataFromLocal(m_dto.uid, cell.column, cell.row);
}
