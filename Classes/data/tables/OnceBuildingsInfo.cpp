/*
 * Loads the traps into a map under the same code and level key that the lookup builds.
 */
#include "data/tables/OnceBuildingsInfo.h"

#include "data/tables/TableLine.h"

namespace {

using Row = OncebuildingModelData;
// The two radii use PIXEL_COLUMN because the struct keeps them in map pixels.
const Columns<Row> kColumns = {
    COLUMN(code),       COLUMN(damage),       PIXEL_COLUMN(damageRadius), PIXEL_COLUMN(triggerRadius),
    COLUMN(width),      COLUMN(height),       COLUMN(passable),           COLUMN(buildResource),
    COLUMN(buildCost),  COLUMN(ejectVictims), COLUMN(ejectHousingLimit),  COLUMN(actionFrame),
    COLUMN(airTrigger), COLUMN(groundTrigger)};

}  // namespace

void OnceBuildingsInfo::init() {
    forEachLine("vrl_oncebuildings.csv", Header::Described, [this](const TableLine& line) {
        Row row = readRow(line, kColumns);
        // The level is no column of the file, so it is set here; code 21000 is stored as
        // "21000-1".
        row.lv = 1;
        m_rows[codeLevelKey(row.code, row.lv)] = row;
    });
}

const OncebuildingModelData& OnceBuildingsInfo::getOnceBuildingModelData(int code, int lv) const {
    return rowOrEmpty(m_rows, codeLevelKey(code, lv));
}
