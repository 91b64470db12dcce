#pragma once

#include <set>
#include <vector>

#include "data/rules/Footprint.h"
#include "units/BaseAI.h"

// A unit with a square footprint on the town grid and a picture for its level.
// Lists of cells leave out whatever lies off the grid.
class Unit : public BaseAI {
public:
    bool init(int code, int level, int size);

    // Cells per side.
    int getSize() const { return m_footprint; }
    // The anchor cell.
    CPosition getCell() const;
    Footprint getFootprint() const { return {getCell(), m_footprint}; }

    // Level 0 is a building site.
    virtual void setLv(int level);
    void repalceImage(const std::string& frameName);
    const std::string& getImageName() const { return m_imageName; }
    virtual void setMeVisible(bool visible);
    void destroy() override;

    // The cells of a square of that size around the anchor; none while the unit is not on the troops layer.
    std::vector<CPosition> grids(int size) const;
    // The border of the square that reaches size / 2 cells from the anchor.
    std::vector<CPosition> outSideGrids(int size) const;
    std::vector<CPosition> myGrids() const { return grids(m_footprint); }
    virtual std::vector<CPosition> myFreeGrids() const { return outSideGrids(m_footprint); }
    bool containColRow(int column, int row) const;

    void addWallTag(int tag);
    bool findLockMarkPoint(CPosition cell) const;

    // What the attackers' targeting notes about this unit.
    std::vector<int> m_wallTags;
    std::vector<CPosition> m_claimedCells;
    std::set<int> m_takenShootingSpots;  // indexes into the surrounding ring of cells

protected:
    Size viewSize() const override;

private:
    int m_footprint = 1;
    std::string m_imageName;
};
