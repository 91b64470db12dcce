#pragma once

#include <array>

#include "data/tables/InfoBase.h"

namespace Quality {
enum : int { Normal = 1, Good, Rare, Epic };
}  // namespace Quality

// Growth per hero level of speed, hit points, attack range, attack speed, damage and damage radius, by star.
using StarGrowth = std::array<std::array<float, 26>, 6>;

// Speed and ranges are in map pixels.
struct heroModelData {
    int code = 0;
    int level = 0;
    std::string name;
    int quality = 0;
    int speed = 0;
    int batchHurt = 0;  // splash kind
    int jumpWall = 0;
    int career = 0;
    int hitpoints = 0;
    int attackRange = 0;
    int attackSpeed = 0;
    int damage = 0;
    int damagePerHit = 0;  // of the bare table row: level and star do not change it
    int damageRadius = 0;
    std::string preferedTargetBuilding;
    std::string preferedHurtBuilding;
    std::vector<int> preferedTargetBuildingCodes;
    std::vector<int> preferedHurtBuildingCodes;
    float preferedTargetDamageMod = 0;
    int isFlying = 0;
    int airTargets = 0;
    int groundTargets = 0;
    int spareValue = 0;
    int imageCode = 0;
    int ghost = 0;  // the soldier whose behaviour it has
    int skill = 0;
    int star = 0;
    int recruit = 0;
    std::string memo;
    StarGrowth starGrowth{};
};

// The heroes, and the pills and materials that are shown like them.
class HeroInfo : public InfoBase {
public:
    using InfoBase::InfoBase;
    void init();

    heroModelData getHeroModelData(int code, int level, int star) const;
    heroModelData getHeroMaxLvModelData(int code) const;
    const std::map<int, heroModelData>& getAllBaseHeroModelData() const { return m_rows; }

private:
    std::map<int, heroModelData> m_rows;
};
