/*
 * Loads the test army into a map keyed by code alone, so a second line for the same code replaces
 * the first, whatever its level.
 */
#include "data/tables/SoldierTestInfo.h"

#include "data/tables/TableLine.h"

namespace {

using Row = soldierTestModelData;
const Columns<Row> kColumns = {COLUMN(code), COLUMN(lv), COLUMN(cnt)};

}  // namespace

void SoldierTestInfo::init() {
    forEachLine("test.csv", Header::Described, [this](const TableLine& line) {
        const Row row = readRow(line, kColumns);
        m_rows[row.code] = row;
    });
}

const soldierTestModelData& SoldierTestInfo::getSoldierTestModelData(int code) const {
    return rowOrEmpty(m_rows, code);
}
