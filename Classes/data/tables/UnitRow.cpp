/*
 * Brings soldier and spell rows into one shape, so callers can handle both without knowing which
 * table a code comes from. Both tables must be loaded first.
 */
#include "data/tables/UnitRow.h"

#include "data/rules/Const.h"
#include "data/tables/Infos.h"

namespace {

UnitRow commonPart(const auto& row) {
    // Table lookups return a row with code 0 when they find nothing, and that becomes exists =
    // false.
    return {.exists = row.code != 0,
            .housingSpace = row.housingSpace,
            .trainingTime = row.trainingTime,
            .training = {row.trainingResource, row.trainingCost},
            .researchTime = row.upgradeTimeS,
            .research = {row.upgradeResource, row.upgradeCost},
            .laboratoryLevel = row.laboratoryLevel,
            .unlockStage = row.unlockID,
            .unlock = {row.unlockResource, row.unlockCost},
            .combatPower = row.combatPower};
}

}  // namespace

UnitRow unitRow(int code, int level) {
    if (Const::isSpellBullet(code)) return commonPart(infos().spellInfo->getSpellModelData(code, level));
    return commonPart(infos().soldierInfo->getSoldierModelData(code, level));
}
