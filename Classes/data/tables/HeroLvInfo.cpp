/*
 * Loads the hero levels by number and remembers the highest one.
 */
#include "data/tables/HeroLvInfo.h"

#include "data/tables/TableLine.h"

namespace {

using Row = heroLevelModelData;
const Columns<Row> kColumns = {COLUMN(level), COLUMN(exp), COLUMN(recover)};

}  // namespace

void HeroLvInfo::init() {
    forEachLine("vrl_warrior_level.csv", Header::NamesOnly, [this](const TableLine& line) {
        const Row row = readRow(line, kColumns);
        m_rows[row.level] = row;
        // The last line read sets the maximum, so the table has to list its levels in ascending
        // order.
        m_maxLevel = row.level;
    });
}

const heroLevelModelData& HeroLvInfo::getHeroLvExp(int level) const {
    return rowOrEmpty(m_rows, level);
}
