/*
 * Turns a table with one line per building and one column per town-hall level into a map of counts
 * for each level. The init method walks it column by column, and the lookups then start from the
 * level.
 */
#include "data/tables/TownHallLevelInfo.h"

#include <algorithm>

#include "data/tables/TableLine.h"

namespace {

constexpr size_t kFirstLevelColumn = 2;

// The columns are named "townHallLevel1" to "townHallLevel18".
int levelOfColumn(std::string_view name) {
    // "townHallLevel7" has 14 characters, so one digit is read; "townHallLevel12" has 15, so two
    // are.
    constexpr size_t kLengthWithOneDigit = 14;
    const size_t digits = name.size() == kLengthWithOneDigit ? 1 : 2;
    return Parse::toInt(name.substr(name.size() - std::min(digits, name.size())));
}

}  // namespace

void TownHallLevelInfo::init() {
    const auto lines = initBase("vrl_townhall_levels.csv");
    if (lines.empty()) return;
    const auto header = Parse::split(lines.front(), ",");
    for (size_t column = kFirstLevelColumn; column < header.size(); ++column) {
        std::map<int, int> counts;
        for (size_t i = 1; i < lines.size(); ++i) {
            const TableLine line(lines[i], m_columns);
            const int count = Parse::toInt(line.cell(column));
            // A negative count leaves the building out of the level's map, while 0 is kept as an
            // entry.
            if (count >= 0) counts[Parse::toInt(line.cell(0))] = count;
        }
        m_levels[levelOfColumn(Parse::trim(header[column]))] = std::move(counts);
    }
}

const std::map<int, int>& TownHallLevelInfo::getTownHallLevelModelData(int level) const {
    return rowOrEmpty(m_levels, level);
}

int TownHallLevelInfo::getBuildingNumForTownLevel(int level, int code) const {
    // A missing level or building gives 0.
    return rowOrEmpty(getTownHallLevelModelData(level), code);
}

int TownHallLevelInfo::getBuildingSumForTownLevel(int level) const {
    double sum = 0;
    for (const auto& [code, count] : getTownHallLevelModelData(level)) sum += count;
    return Parse::truncate(sum);
}
