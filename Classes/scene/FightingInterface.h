#pragma once

#include "data/rules/WarType.h"
#include "pub/Engine.h"

// The overlay of a battle.
// PENDING: raid
class FightingInterface : public Layer {
public:
    void initUI() {}
    void initFightingBox(WarType) {}
    void refreshFightingBox(int /*code*/) {}
    void setFightingBoxActive(bool /*active*/) {}
    void setVisibleForWarType(WarType) {}
    void refreshFightPlayerData(const Payload& /*record*/, WarType) {}
    void addRob(int /*amount*/, int /*resourceType*/) {}
    void refreshAndStatisticsStar(int /*stars*/) {}
    void refreshAndStatisticsScore(int /*percent*/) {}

    // The most that this battle can yield.
    int m_lootableSilver = 0;
    int m_lootableFood = 0;
};
