#pragma once

#include "data/rules/ValuePair.h"
#include "data/tables/InfoBase.h"

// Speed, attack range and move radius are in map pixels; the damage radius is as the file has it.
struct soldierModelData {
    int code = 0;
    int lv = 0;
    std::string name;
    int speed = 0;
    int housingSpace = 0;
    int barrackLevel = 0;
    int trainingTime = 0;
    int trainingResource = 0;
    int trainingCost = 0;
    int laboratoryLevel = 0;
    int upgradeTimeS = 0;
    int upgradeResource = 0;
    int upgradeCost = 0;
    int hitpoints = 0;
    int attackRange = 0;
    int attackSpeed = 0;  // milliseconds between attacks
    int damagePerHit = 0;
    int damage = 0;  // per second
    int damageRadius = 0;
    std::string preferedTargetBuilding;  // codes separated by ";"
    float preferedTargetDamageMod = 0;
    int isFlying = 0;
    int airTargets = 0;
    int groundTargets = 0;
    int unlockID = 0;  // the stage that unlocks it, or 0
    int unlockResource = 0;
    int unlockCost = 0;
    int ghost = 0;  // the soldier whose behaviour it has
    int moveRadius = 0;
    int image = 0;  // picture code
    bool specialNPC = false;
    int combatPower = 0;
};

// Every soldier and computer hero at every level. The lists name each code once and leave computer heroes out.
class SoldierInfo : public InfoBase {
public:
    using InfoBase::InfoBase;
    void init();

    const soldierModelData& getSoldierModelData(int code, int lv) const;
    int getMaxLevelBySoldierCode(int code) const;
    // (code, highest level that a laboratory of this level can research)
    std::vector<ValuePair> getSoldiersByLabLv(int labLv) const;
    // (code, 1 trainable or 0 locked). unlocks holds (code, unlocked level) for each of the player's research entries.
    std::vector<ValuePair> getSoldierQueueByPassCheckpoint(int stage, const std::vector<ValuePair>& unlocks) const;
    std::vector<int> getSoldiersByBarrackLv(int lv) const;
    std::vector<int> getCannotTrainSoldiersByBarrackLv(int lv) const;
    std::vector<int> getSoldiersByPassCheckpoint(int stage) const;
    std::vector<int> getCannotTrainSoldiersByPassCheckpoint(int stage) const;
    const std::map<std::string, soldierModelData>& rows() const { return m_rows; }

private:
    std::map<std::string, soldierModelData> m_rows;
};
