/*
 * Declares the spell rows and their lookups. Rows sit in one map by code and level, and single
 * lookups return references to them, while the list queries return new vectors. The queries depend
 * on init having filled the map.
 */
#pragma once

#include "data/rules/ValuePair.h"
#include "data/tables/InfoBase.h"

struct spellModelData {
    int code = 0;
    int lv = 0;
    std::string name;
    bool disableProduction = false;
    // 0 keeps the row out of both spell forge lists.
    int spellForgeLevel = 0;
    // Compared with the player's laboratory level to find the highest level open to research.
    int laboratoryLevel = 0;
    int trainingResource = 0;
    int trainingCost = 0;
    int housingSpace = 0;
    int trainingTime = 0;
    int deployTimeMS = 0;
    int chargingTimeMS = 0;
    int hitTimeMS = 0;
    // This time and the upgrade cost belong to the step from this level to the next.
    int upgradeTimeS = 0;
    int upgradeResource = 0;
    int upgradeCost = 0;
    int boostTimeMS = 0;
    int speedBoost = 0;
    int speedBoost2 = 0;
    int jumpHousingLimit = 0;
    int jumpBoostMS = 0;
    int damageBoostPercent = 0;
    int damage = 0;        // negative heals
    int damageRadius = 0;  // map pixels
    int radius = 0;        // map pixels
    int numberOfHits = 0;
    int randomRadius = 0;
    int timeBetweenHitsMS = 0;
    bool airTrigger = false;
    bool groundTrigger = false;
    // Passed on as the unlock stage when a spell is turned into a UnitRow.
    int unlockID = 0;
    int unlockResource = 0;
    int unlockCost = 0;
    int combatPower = 0;
};

// Every spell at every level. The lists are those of SoldierInfo.
class SpellInfo : public InfoBase {
public:
    using InfoBase::InfoBase;
    void init();

    const spellModelData& getSpellModelData(int code, int lv) const;
    // 0 for a code without a level 1 row.
    int getMaxLevelBySpellCode(int code) const;
    std::vector<ValuePair> getSpellsByLabLv(int labLv) const;
    std::vector<ValuePair> getSpellQueueByPassCheckpoint(int stage, const std::vector<ValuePair>& unlocks) const;
    std::vector<int> getSpellsBySpellForgeLv(int lv) const;
    std::vector<int> getCannotTrainSpellsBySpellForgeLv(int lv) const;
    // The stage has no say in these two.
    std::vector<int> getSpellsBySpellForgeLvAndPassCheckpoint(int lv, int stage) const;
    std::vector<int> getCannotTrainSpellsBySpellForgeLvAndPassCheckpoint(int lv, int stage) const;
    const std::map<std::string, spellModelData>& rows() const { return m_rows; }

private:
    // Keys are text made from code and level, so walks follow text order rather than number order.
    std::map<std::string, spellModelData> m_rows;
};
