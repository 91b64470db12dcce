/*
 * Loads the town rows by column name into a map by id, and looks up a town's row or its translated
 * name.
 */
#include "data/tables/VrlRobcity.h"

#include "data/rules/Conf.h"
#include "data/tables/TableLine.h"

namespace {

using Row = _Territory;
const Columns<Row> kColumns = {
    COLUMN(id),          COLUMN(name),         COLUMN(level),           COLUMN(numType),
    COLUMN(heroMinStar), COLUMN(heroMaxStar),  COLUMN(heroMinLevel),    COLUMN(heroMaxLevel),
    COLUMN(heroNum),     COLUMN(resourceType), COLUMN(resourcePerHour), COLUMN(resourceTotalTime)};

}  // namespace

std::string territoryName(const _Territory& town) {
    // Town 3 is looked up as "town.3.name".
    return Conf::language().getProp(fmt::format("town.{}.name", town.id), town.name);
}

void VrlRobcity::init() {
    forEachLine("vrl_town.csv", Header::NamesOnly, [this](const TableLine& line) {
        const Row row = readRow(line, kColumns);
        // A later row with the same id replaces the earlier one.
        m_rows[row.id] = row;
    });
}

const _Territory* VrlRobcity::getTerritory(int id) const {
    const auto found = m_rows.find(id);
    // The pointer leads into the map itself, so it holds only while that row stays there.
    return found == m_rows.end() ? nullptr : &found->second;
}
