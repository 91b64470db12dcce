/*
 * Sorts the tips into one list per tab, in file order, and hands out a list by reference.
 */
#include "data/tables/MakeStrongInfo.h"

#include "data/tables/TableLine.h"

namespace {

using Row = _MakeStrong;
const Columns<Row> kColumns = {COLUMN(level), COLUMN(title), COLUMN(content), COLUMN(jumpType), COLUMN(jumpTarget)};

}  // namespace

void MakeStrongInfo::init() {
    forEachLine("vrl_makeStrong.csv", Header::Described, [this](const TableLine& line) {
        const Row row = readRow(line, kColumns);
        // Level 1 goes to index 0 and level 4 to index 3; a row with another level is dropped.
        if (row.level >= 1 && row.level <= std::ssize(m_tabs)) m_tabs[row.level - 1].push_back(row);
    });
}

const std::vector<_MakeStrong>& MakeStrongInfo::getListByType(int tab) const {
    return m_tabs[tab >= 1 && tab <= std::ssize(m_tabs) ? tab - 1 : 0];
}
