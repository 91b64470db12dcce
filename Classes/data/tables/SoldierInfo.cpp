/*
 * Loads the soldier file and answers questions about levels, laboratory, barracks and stage
 * progress from it. The init method reads each line into a row, works out the fields that need
 * more than one cell, and stores the row under its code and level. The single-row lookup and the
 * level count rebuild that key, while the list queries hand the whole map and a row test to
 * RowQueries. The training queue also reads the checkpoint table, so that table has to be loaded
 * by then too.
 */
#include "data/tables/SoldierInfo.h"

#include "data/rules/Const.h"
#include "data/tables/Infos.h"
#include "data/tables/RowQueries.h"
#include "data/tables/TableLine.h"

namespace {

using Row = soldierModelData;
// The damage radius is a plain column while the other distances are pixel columns, so the two
// kinds can't be compared directly.
const Columns<Row> kColumns = {COLUMN(code),
                               COLUMN(lv),
                               COLUMN(name),
                               PIXEL_COLUMN(speed),
                               COLUMN(housingSpace),
                               COLUMN(barrackLevel),
                               COLUMN(trainingTime),
                               COLUMN(trainingResource),
                               COLUMN(trainingCost),
                               COLUMN(laboratoryLevel),
                               COLUMN(upgradeTimeS),
                               COLUMN(upgradeResource),
                               COLUMN(upgradeCost),
                               COLUMN(hitpoints),
                               PIXEL_COLUMN(attackRange),
                               COLUMN(attackSpeed),
                               COLUMN(damage),
                               COLUMN(damageRadius),
                               COLUMN(preferedTargetBuilding),
                               COLUMN(preferedTargetDamageMod),
                               COLUMN(isFlying),
                               COLUMN(airTargets),
                               COLUMN(groundTargets),
                               COLUMN(unlockID),
                               COLUMN(unlockResource),
                               COLUMN(unlockCost),
                               COLUMN(ghost),
                               PIXEL_COLUMN(moveRadius),
                               COLUMN(image),
                               COLUMN(specialNPC),
                               COLUMN(combatPower)};

}  // namespace

void SoldierInfo::init() {
    forEachLine("vrl_characters.csv", Header::Described, [this](const TableLine& line) {
        Row row = readRow(line, kColumns);
        // The file has no such column. A damage of 30 per second with an attackSpeed of 500 gives
        // 15 per hit.
        row.damagePerHit = line.damagePerHit();
        // With 0 replaced by the soldier's own code, users can follow ghost without testing for 0.
        if (row.ghost == 0) row.ghost = row.code;
        m_rows[codeLevelKey(row.code, row.lv)] = row;
    });
}

const soldierModelData& SoldierInfo::getSoldierModelData(int code, int lv) const {
    static const Row kNone;
    const CodeKind kind = Const::whatCode(code);
    // Codes of other kinds give the empty row even if the map has a row for them; rows() still
    // shows those.
    return kind == CodeKind::Soldier || kind == CodeKind::Spell ? rowOrEmpty(m_rows, codeLevelKey(code, lv)) : kNone;
}

int SoldierInfo::getMaxLevelBySoldierCode(int code) const {
    // Counts up from level 1 and stops at the first gap: levels 1, 2 and 4 give 2, and an unknown
    // code gives 0.
    int level = 0;
    while (m_rows.contains(codeLevelKey(code, level + 1))) ++level;
    return level;
}

std::vector<ValuePair> SoldierInfo::getSoldiersByLabLv(int labLv) const {
    return RowQueries::highestLevels(m_rows, [=](const Row& row) { return row.laboratoryLevel <= labLv; });
}

std::vector<ValuePair> SoldierInfo::getSoldierQueueByPassCheckpoint(int stage,
                                                                    const std::vector<ValuePair>& unlocks) const {
    return RowQueries::unlockStates(m_rows, *m_infos.pveCheckpointsInfo, stage, unlocks, Code::Knifer);
}

std::vector<int> SoldierInfo::getSoldiersByBarrackLv(int lv) const {
    // The test includes the level itself, and the cannot-train list uses the exact opposite: at lv
    // 3 a barrackLevel of 3 passes here and 4 passes there.
    return RowQueries::codesWhere(m_rows, [=](const Row& row) { return row.barrackLevel <= lv; });
}

std::vector<int> SoldierInfo::getCannotTrainSoldiersByBarrackLv(int lv) const {
    return RowQueries::codesWhere(m_rows, [=](const Row& row) { return row.barrackLevel > lv; });
}

std::vector<int> SoldierInfo::getSoldiersByPassCheckpoint(int stage) const {
    // One row per code is enough to judge the unlock stage. The comparison is strict: at stage 5
    // an unlockID of 4 passes, while 5 belongs to the opposite list.
    return RowQueries::codesWhere(RowQueries::firstRowOfEachCode(m_rows),
                                  [=](const Row& row) { return row.unlockID < stage; });
}

std::vector<int> SoldierInfo::getCannotTrainSoldiersByPassCheckpoint(int stage) const {
    return RowQueries::codesWhere(RowQueries::firstRowOfEachCode(m_rows),
                                  [=](const Row& row) { return row.unlockID >= stage; });
}
