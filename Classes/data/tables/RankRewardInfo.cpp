/*
 * Keeps the reward brackets in file order and picks them by ranking type or by arena place.
 */
#include "data/tables/RankRewardInfo.h"

#include "data/tables/RowQueries.h"
#include "data/tables/TableLine.h"

namespace {

using Row = _RankRewardData;
const Columns<Row> kColumns = {COLUMN(type),   COLUMN(ranking), COLUMN(rankingEnd), COLUMN(yuanbao),
                               COLUMN(silver), COLUMN(food),    COLUMN(gloryCoin),  COLUMN(pkCoin)};

}  // namespace

void RankRewardInfo::init() {
    forEachLine("vrl_ranking_reward.csv", Header::NamesOnly, [this](const TableLine& line) {
        const Row row = readRow(line, kColumns);
        m_list.push_back(row);
    });
}

std::vector<_RankRewardData> RankRewardInfo::getRewardDataByType(int type) const {
    return RowQueries::rowsWhere(m_list, [=](const Row& row) { return row.type == type; });
}

_RankRewardData RankRewardInfo::getRewardDataByPos(int position, bool above) const {
    const auto brackets = getRewardDataByType(kArenaType);
    if (brackets.empty()) return {};
    // Relies on the file listing the arena brackets from best to worst: places past the last one
    // still get its reward.
    if (position > brackets.back().rankingEnd) return brackets.back();
    if (position == 1) return brackets.front();
    for (size_t i = brackets.size(); i-- > 0;) {
        // With brackets 1-1, 2-10 and 11-50, place 20 gets 11-50, or 2-10 with above. The first
        // bracket has no better one and answers itself; a place in no bracket gets an empty row.
        if (position >= brackets[i].ranking && position <= brackets[i].rankingEnd)
            return brackets[above && i > 0 ? i - 1 : i];
    }
    return {};
}
