#pragma once

#include <vector>

// The economy's fixed formulas. Those that read the player or the map are in "data/TownFormulas.h".
namespace FormulaUtil {

// Yuanbao to skip a wait, and to buy silver or food.
int time2Yuanbao(int seconds);
int resouce2Yuanbao(int amount);

// The share of the loot left to an attacker who picks on a smaller town.
float getTownHallSubRate(int targetLevel, int ownLevel, int vipLevel);
// The share of a defender's stores that can be looted, and its ceiling.
float getPretectedFactor(int townHallLevel);
int getMaxFactor(int townHallLevel);
// What a raid can take from a town hall and its storages, and from one producer.
int lootInStorages(int defenderAmount, int townHallLevel, float subRate);
int lootInProducer(int stored, float subRate);

// Fills storages of these capacities evenly. What does not fit or divide is dropped.
std::vector<int> spreadOverStorages(int amount, const std::vector<int>& capacities);

// gloryFactor is the constant "rob.golory.fact".
int gloryFormula(bool win, int ownGlory, int opponentGlory, int gloryFactor);
// The raider's glory after a raid of so many stars: a share of the win's by the stars, or the loss.
int raidGlory(int stars, int ownGlory, int opponentGlory, int gloryFactor);
// Silver for one search for an opponent.
int getPvpCost(int townHallLevel);
float getSellRate(int code);
// Rolls a chance of a / b x 50 percent.
bool getStunPercent(int a, int b);
bool isInAttackRangeEllipse(int cx, int cy, int px, int py, int rx, int ry);

}  // namespace FormulaUtil
