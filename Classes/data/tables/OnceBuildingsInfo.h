/*
 * Declares the trap row and its table, where init fills a map and the lookup or rows() reads it.
 */
#pragma once

#include "data/tables/InfoBase.h"

// Radii are in map pixels.
struct OncebuildingModelData {
    int code = 0;
    // Set by init and not read from the file; 0 marks the empty row of a failed lookup.
    int lv = 0;
    int damage = 0;
    int damageRadius = 0;
    int triggerRadius = 0;
    int width = 0;
    int height = 0;
    int passable = 0;
    int buildResource = 0;
    int buildCost = 0;
    int ejectVictims = 0;
    int ejectHousingLimit = 0;
    int actionFrame = 0;
    int airTrigger = 0;
    int groundTrigger = 0;
};

// The traps, which exist at level 1 only.
class OnceBuildingsInfo : public InfoBase {
public:
    using InfoBase::InfoBase;
    void init();

    // Any level but 1 finds the empty row.
    const OncebuildingModelData& getOnceBuildingModelData(int code, int lv) const;
    const std::map<std::string, OncebuildingModelData>& rows() const { return m_rows; }

private:
    std::map<std::string, OncebuildingModelData> m_rows;
};
