#pragma once

#include "data/tables/InfoBase.h"

// Ranges are in map pixels.
struct buildingModelData {
    int code = 0;
    std::string name;
    int lv = 0;
    int buildTime = 0;  // seconds to reach this level
    int buildResource = 0;
    int buildCost = 0;
    int townHallLevel = 0;
    int vipLevel = 0;
    int width = 0;
    int housingSpace = 0;
    int hitpoints = 0;
    int producesResource = 0;
    int resourcePerHour = 0;
    int resourceIconLimit = 0;
    int resourceMax = 0;
    int destructionXP = 0;
    int maxStoredGold = 0;
    int maxStoredFood = 0;
    int unitProduction = 0;
    int damagePerHit = 0;
    int damage = 0;  // per second
    int airTargets = 0;
    int groundTargets = 0;
    int attackRange = 0;
    int attackSpeed = 0;  // milliseconds between attacks
    int minAttackRange = 0;
    int damageRadius = 0;
    int preferredTarget = 0;
    int buff = 0;
    int combatPower = 0;
};

// Every building at every level.
class BuildingsInfo : public InfoBase {
public:
    using InfoBase::InfoBase;
    void init();

    const buildingModelData& getBuildingModelData(int code, int lv) const;
    // Empty for a code that has only one level.
    const buildingModelData& getMaxLvModelData(int code) const;
    const std::map<std::string, buildingModelData>& rows() const { return m_rows; }

private:
    std::map<std::string, buildingModelData> m_rows;
};
