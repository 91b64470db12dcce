#pragma once

#include "data/rules/FormulaUtil.h"

// The formulas that read the player's state or the buildings on the map. Engine thread only.
namespace FormulaUtil {

float getTownHallSubRate(int targetLevel);
int getPvpCost();
// Only in a raid.
int gloryFormula(bool win);
int raidGlory(int stars);

// The silver or food that the buildings on the map hold.
int robResource(int type);
// Spreads the player's silver or food, or in a raid the opponent's loot, over the town hall and the storages.
void putResIntoStorageRefresh(int type);
// Spreads a stage's loot evenly over its buildings.
void putResIntoStorageRefresh4PVE(int silver, int food);

}  // namespace FormulaUtil
