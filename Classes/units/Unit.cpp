/*
 * Keeps a unit's level picture and its cells on the town grid in step with its state. A level
 * change picks a frame name and hands it to one body sprite, which is created on first use and
 * then reused. Cells are worked out from the current position at each call, so no list has to be
 * refreshed after a move.
 */
#include "units/Unit.h"

#include <algorithm>

#include "pub/SimpleProcessBar.h"
#include "pub/Util.h"
#include "units/AIFactory.h"

namespace {

constexpr int kBodyZ = 99;
constexpr int kBodyTag = 921;

}  // namespace

// The footprint is set before the level because the picture's scale uses it. The qualified call
// keeps an override of setLv from running during init.
bool Unit::init(int code, int level, int size) {
    if (!BaseAI::init(code, level)) return false;
    m_footprint = size;
    Unit::setLv(level);
    m_hpBar->setPositionY(std::floor(size * 0.6 * Grid::kTileHeight));
    return true;
}

CPosition Unit::getCell() const {
    return Util::cellAt(getPosition());
}

void Unit::setLv(int level) {
    m_level = std::max(level, 0);
    repalceImage(m_level == 0 ? "underbuild.png"
                              : fmt::format("{}-{}.png", m_code, AIFactory::getAiLevelImage(m_level, m_code)));
}

void Unit::repalceImage(const std::string& frameName) {
    if (frameName == m_imageName) return;
    m_imageName = frameName;
    // The sprite stays, and with it the pulse of a selected wall whose neighbours change.
    if (!m_body) m_body = place(Sprite::create(), {.z = kBodyZ, .tag = kBodyTag});
    m_body->setPicture(frameName);
    // A building site grows by a quarter for each cell, so a footprint of 3 gives a scale of 0.75;
    // a wall keeps full size at level 0 too.
    m_body->setScale(m_level == 0 && m_code != Code::Wall ? m_footprint * 0.25f : 1);
}

void Unit::setMeVisible(bool visible) {
    m_body->setVisible(visible);
}

void Unit::destroy() {
    m_wallTags.clear();
    BaseAI::destroy();
}

std::vector<CPosition> Unit::grids(int size) const {
    std::vector<CPosition> cells;
    if (isOnTower()) return cells;
    const Footprint square{getCell(), size};
    for (int row = square.firstRow(); row <= square.lastRow(); ++row) {
        for (int column = square.firstColumn(); column <= square.lastColumn(); ++column) {
            if (Grid::contains(column, row)) cells.push_back({column, row});
        }
    }
    return cells;
}

// Size 3 reaches 1 cell and gives the 8 neighbours; size 4 reaches 2 and gives the 16 border cells
// of a 5 by 5 square; size 1 gives just the anchor.
std::vector<CPosition> Unit::outSideGrids(int size) const {
    std::vector<CPosition> cells;
    const CPosition anchor = getCell();
    const int reach = size / 2;
    for (int across = -reach; across <= reach; ++across) {
        for (int down = -reach; down <= reach; ++down) {
            const CPosition cell{anchor.column + across, anchor.row + down};
            const bool onBorder = std::abs(across) == reach || std::abs(down) == reach;
            if (onBorder && Grid::contains(cell.column, cell.row)) cells.push_back(cell);
        }
    }
    return cells;
}

bool Unit::containColRow(int column, int row) const {
    return !isOnTower() && Grid::contains(column, row) && getFootprint().overlaps({{column, row}, 1});
}

void Unit::addWallTag(int tag) {
    if (std::ranges::count(m_wallTags, tag) == 0) m_wallTags.push_back(tag);
}

bool Unit::findLockMarkPoint(CPosition cell) const {
    return std::ranges::count(m_claimedCells, cell) > 0;
}

Size Unit::viewSize() const {
    return {m_footprint * Grid::kTileWidth, m_footprint * Grid::kTileHeight};
}
