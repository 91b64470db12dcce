/*
 * Holds the hero skills in one map, from a code and level to a row that callers read by reference.
 */
#pragma once

#include "data/tables/InfoBase.h"

// Ranges are in map pixels.
struct skillModelData {
    int code = 0;
    std::string name;
    int level = 0;
    int model = 0;
    int skillType = 0;
    int target = 0;
    int effectRate = 0;
    int CD = 0;
    int addSPD = 0;
    int addATKSPD = 0;
    int addATK = 0;
    int addMaxHP = 0;
    int addCure = 0;
    int addLeech = 0;
    int addXP = 0;
    int DMG = 0;
    int extraDMG = 0;
    int reflect = 0;
    int addRage = 0;
    int immune = 0;
    int armor = 0;
    int duration = 0;
    int interval = 0;
    int rangeType = 0;
    // Already converted from the file's unit when the row is read, as damageRadius is, so users
    // must not scale it again.
    int attackRange = 0;
    int aimType = 0;
    int impactNum = 0;
    int stun = 0;
    int damageRadius = 0;
    int image = 0;
    std::string description;
};

// Every hero skill at every skill level.
class SkillInfo : public InfoBase {
public:
    using InfoBase::InfoBase;
    void init();

    // A pair that the table lacks gives an empty row with code 0.
    const skillModelData& geSkill(int code, int level) const;
    const std::map<std::string, skillModelData>& rows() const { return m_rows; }

private:
    std::map<std::string, skillModelData> m_rows;
};
