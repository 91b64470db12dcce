/*
 * Loads the building table into a map with one entry per code and level, and finds either one
 * level of a building or its highest. init adjusts the build time and fills in the damage per hit
 * while it reads, so the lookups hand out finished rows by reference.
 */
#include "data/tables/BuildingsInfo.h"

#include <algorithm>

#include "data/tables/CfPathConverse.h"
#include "data/tables/TableLine.h"

namespace {

using Row = buildingModelData;
// The three ranges go through PIXEL_COLUMN because their fields are in map pixels; a plain COLUMN
// would leave them in the unit of the table.
const Columns<Row> kColumns = {COLUMN(code),
                               COLUMN(name),
                               COLUMN(lv),
                               COLUMN(buildTime),
                               COLUMN(buildResource),
                               COLUMN(buildCost),
                               COLUMN(townHallLevel),
                               COLUMN(vipLevel),
                               COLUMN(width),
                               COLUMN(housingSpace),
                               COLUMN(hitpoints),
                               COLUMN(producesResource),
                               COLUMN(resourcePerHour),
                               COLUMN(resourceIconLimit),
                               COLUMN(resourceMax),
                               COLUMN(destructionXP),
                               COLUMN(maxStoredGold),
                               COLUMN(maxStoredFood),
                               COLUMN(unitProduction),
                               COLUMN(damage),
                               COLUMN(airTargets),
                               COLUMN(groundTargets),
                               PIXEL_COLUMN(attackRange),
                               COLUMN(attackSpeed),
                               PIXEL_COLUMN(minAttackRange),
                               PIXEL_COLUMN(damageRadius),
                               COLUMN(preferredTarget),
                               COLUMN(buff),
                               COLUMN(combatPower)};

}  // namespace

void BuildingsInfo::init() {
    forEachLine("vrl_buildings.csv", Header::Described, [this](const TableLine& line) {
        Row row = readRow(line, kColumns);
        // The product is computed as a float and cut back to whole seconds: 75 seconds at a factor
        // of 0.5 would be 37.5 and be stored as 37.
        row.buildTime =
            Parse::truncate(static_cast<float>(row.buildTime) * CfPathConverse::getInstance()->m_buildTimeFactor);
        // Not in kColumns, because the line works this value out itself.
        row.damagePerHit = line.damagePerHit();
        m_rows[codeLevelKey(row.code, row.lv)] = row;
    });
}

const buildingModelData& BuildingsInfo::getBuildingModelData(int code, int lv) const {
    return rowOrEmpty(m_rows, codeLevelKey(code, lv));
}

const buildingModelData& BuildingsInfo::getMaxLvModelData(int code) const {
    // Static because the function returns a reference, which must outlive the call when no level
    // qualifies.
    static const Row kNone;
    const Row* best = &kNone;
    // Starts at the key for level 0 and stops at the first row of another code. This relies on
    // codeLevelKey sorting all levels of a code next to each other, with level 0 in front.
    for (auto entry = m_rows.lower_bound(codeLevelKey(code, 0)); entry != m_rows.end() && entry->second.code == code;
         ++entry) {
        // Levels are compared as numbers, so their order within the key text does not matter. For
        // levels 1, 2 and 3, the first fails 1 > 1, then 2 and 3 each become the best; a lone
        // level 1 leaves kNone.
        if (entry->second.lv > std::max(1, best->lv)) best = &entry->second;
    }
    return *best;
}
