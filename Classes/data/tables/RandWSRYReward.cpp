/*
 * Loads the glory ranks by ID and finds one by ID, by level and type, or by glory.
 */
#include "data/tables/RandWSRYReward.h"

#include "data/tables/RowQueries.h"
#include "data/tables/TableLine.h"

namespace {

using Row = rankWSRYReward;
const Columns<Row> kColumns = {COLUMN(ID),           COLUMN(level),       COLUMN(type),     COLUMN(honorNeed),
                               COLUMN(demotionLine), COLUMN(extraSilver), COLUMN(extraFood)};

}  // namespace

void RandWSRYReward::init() {
    forEachLine("vrl_honor_reward.csv", Header::NamesOnly, [this](const TableLine& line) {
        const Row row = readRow(line, kColumns);
        m_rows[row.ID] = row;
    });
    // Written after the file, so ID 0 is the all-zero row whatever the file holds.
    m_rows[0] = {};
}

const rankWSRYReward& RandWSRYReward::getRankData(int id) const {
    return rowOrEmpty(m_rows, id);
}

const rankWSRYReward& RandWSRYReward::getRankData(int level, int type) const {
    return RowQueries::findRowOrEmpty(m_rows, [=](const Row& row) { return row.level == level && row.type == type; });
}

const rankWSRYReward& RandWSRYReward::getRankDataByGlory(int glory, bool promote) const {
    int reached = 0;
    // Starts past row 0 and stops at the first threshold above the glory, so thresholds must rise
    // with the ID. With needs of 100, 200 and 300, glory 250 reaches the second rank when promote
    // is set; below 100 it stays at row 0.
    for (auto next = m_rows.upper_bound(0); next != m_rows.end(); ++next) {
        if ((promote ? next->second.honorNeed : next->second.demotionLine) > glory) break;
        reached = next->first;
    }
    return getRankData(reached);
}

void RandWSRYReward::getReward(int level, int type, int& silver, int& food) const {
    const Row& rank = getRankData(level, type);
    silver = rank.extraSilver;
    food = rank.extraFood;
}
