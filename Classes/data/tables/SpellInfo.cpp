/*
 * Loads the spell file and answers the same kinds of question for spells as SoldierInfo does for
 * soldiers, with the spell forge in place of the barracks. The init method stores each row under
 * its code and level, and the row lookup and the level count rebuild that key. The list queries
 * pass the map and a row test to RowQueries, and the spell queue needs the checkpoint table as
 * well.
 */
#include "data/tables/SpellInfo.h"

#include "data/rules/Const.h"
#include "data/tables/Infos.h"
#include "data/tables/RowQueries.h"
#include "data/tables/TableLine.h"

namespace {

using Row = spellModelData;
// Two entries are written out because their column names differ from the field names:
// "damageRaius" fills damageRadius in pixels and "unLockID" fills unlockID. These strings have to
// match the file's header, since a name not found there would quietly take its value from the
// first column.
const Columns<Row> kColumns = {COLUMN(code),
                               COLUMN(lv),
                               COLUMN(name),
                               COLUMN(disableProduction),
                               COLUMN(spellForgeLevel),
                               COLUMN(laboratoryLevel),
                               COLUMN(trainingResource),
                               COLUMN(trainingCost),
                               COLUMN(housingSpace),
                               COLUMN(trainingTime),
                               COLUMN(deployTimeMS),
                               COLUMN(chargingTimeMS),
                               COLUMN(hitTimeMS),
                               COLUMN(upgradeTimeS),
                               COLUMN(upgradeResource),
                               COLUMN(upgradeCost),
                               COLUMN(boostTimeMS),
                               COLUMN(speedBoost),
                               COLUMN(speedBoost2),
                               COLUMN(jumpHousingLimit),
                               COLUMN(jumpBoostMS),
                               COLUMN(damageBoostPercent),
                               COLUMN(damage),
                               {"damageRaius", &Row::damageRadius, &TableLine::pixels},
                               PIXEL_COLUMN(radius),
                               COLUMN(numberOfHits),
                               COLUMN(randomRadius),
                               COLUMN(timeBetweenHitsMS),
                               COLUMN(airTrigger),
                               COLUMN(groundTrigger),
                               {"unLockID", &Row::unlockID},
                               COLUMN(unlockResource),
                               COLUMN(unlockCost),
                               COLUMN(combatPower)};

}  // namespace

void SpellInfo::init() {
    forEachLine("vrl_spells.csv", Header::Described, [this](const TableLine& line) {
        const Row row = readRow(line, kColumns);
        m_rows[codeLevelKey(row.code, row.lv)] = row;
    });
}

const spellModelData& SpellInfo::getSpellModelData(int code, int lv) const {
    // Unlike the soldier lookup, this one does not check the kind of code first; a code that is no
    // spell simply finds no row.
    return rowOrEmpty(m_rows, codeLevelKey(code, lv));
}

int SpellInfo::getMaxLevelBySpellCode(int code) const {
    // The levels must run on from 1 without a gap, because the count ends at the first one
    // missing. No level 1 means 0.
    int level = 0;
    while (m_rows.contains(codeLevelKey(code, level + 1))) ++level;
    return level;
}

std::vector<ValuePair> SpellInfo::getSpellsByLabLv(int labLv) const {
    // A row counts when its laboratoryLevel is at or below the given level, so 3 still counts for
    // a level 3 laboratory.
    return RowQueries::highestLevels(m_rows, [=](const Row& row) { return row.laboratoryLevel <= labLv; });
}

std::vector<ValuePair> SpellInfo::getSpellQueueByPassCheckpoint(int stage,
                                                                const std::vector<ValuePair>& unlocks) const {
    return RowQueries::unlockStates(m_rows, *m_infos.pveCheckpointsInfo, stage, unlocks, Code::RockSpell);
}

std::vector<int> SpellInfo::getSpellsBySpellForgeLv(int lv) const {
    // A spellForgeLevel of 0 keeps a row out of this list, and for lv 0 or more it fails the
    // opposite test too, so such a row appears in neither.
    return RowQueries::codesWhere(m_rows,
                                  [=](const Row& row) { return row.spellForgeLevel > 0 && row.spellForgeLevel <= lv; });
}

std::vector<int> SpellInfo::getCannotTrainSpellsBySpellForgeLv(int lv) const {
    return RowQueries::codesWhere(m_rows, [=](const Row& row) { return row.spellForgeLevel > lv; });
}

std::vector<int> SpellInfo::getSpellsBySpellForgeLvAndPassCheckpoint(int lv, int /*stage*/) const {
    // Callers that pass a stage get the same list for every stage.
    return getSpellsBySpellForgeLv(lv);
}

std::vector<int> SpellInfo::getCannotTrainSpellsBySpellForgeLvAndPassCheckpoint(int lv, int /*stage*/) const {
    return getCannotTrainSpellsBySpellForgeLv(lv);
}
