/*
 * Loads the tower guards, one row for each tower code and level, and finds them again by the same
 * combined key.
 */
#include "data/tables/TowerGuyInfo.h"

#include "data/tables/TableLine.h"

namespace {

using Row = towerGuyModelData;
const Columns<Row> kColumns = {COLUMN(code), COLUMN(lv), COLUMN(guyLv), COLUMN(guyCnt)};

}  // namespace

void TowerGuyInfo::init() {
    forEachLine("vrl_towerguys.csv", Header::Described, [this](const TableLine& line) {
        const Row row = readRow(line, kColumns);
        // A repeated code and level keeps the last line read.
        m_rows[codeLevelKey(row.code, row.lv)] = row;
    });
}

const towerGuyModelData& TowerGuyInfo::getTowerGuyModelData(int code, int lv) const {
    return rowOrEmpty(m_rows, codeLevelKey(code, lv));
}
