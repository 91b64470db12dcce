/*
 * Reads the enemy invasions from two tables, one with the soldiers of the waves and one with the
 * rewards, and joins them only by stageId. Both are kept as plain lists in table order and
 * searched from end to end, with the results returned as copies.
 */
#include "data/tables/EvilInfo.h"

#include "data/rules/Conf.h"
#include "data/tables/RowQueries.h"
#include "data/tables/TableLine.h"

namespace {

_EvelSoldier readWave(const TableLine& line) {
    using Row = _EvelSoldier;
    // COLUMN refers to the name Row, so each reader declares its own alias and keeps its columns
    // local. Being static, they are built once and not for every line.
    static const Columns<Row> kColumns = {COLUMN(stageId), COLUMN(wave),    COLUMN(code), COLUMN(num),
                                          COLUMN(pos),     COLUMN(lv),      COLUMN(star), COLUMN(skillLv),
                                          COLUMN(talent),  COLUMN(talentLv)};
    return readRow(line, kColumns);
}

_EvelRewards readRewards(const TableLine& line) {
    using Row = _EvelRewards;
    static const Columns<Row> kColumns = {COLUMN(stageId), COLUMN(silver), COLUMN(frag),   COLUMN(fragNum),
                                          COLUMN(glory),   COLUMN(memo),   COLUMN(content)};
    return readRow(line, kColumns);
}

}  // namespace

std::string invasionCry(const _EvelRewards& invasion) {
    // Stage 3 looks for "invasion.3.cry"; the table's content goes along as the fallback.
    return Conf::language().getProp(fmt::format("invasion.{}.cry", invasion.stageId), invasion.content);
}

void EvilInfo::init() {
    // Rows are appended, so init expects empty lists; a second call would double every wave.
    forEachLine("vrl_evil.csv", Header::NamesOnly,
                [this](const TableLine& line) { m_waves.push_back(readWave(line)); });
    forEachLine("vrl_evil_stage.csv", Header::NamesOnly,
                [this](const TableLine& line) { m_rewards.push_back(readRewards(line)); });
}

_EvelRewards EvilInfo::getEvilRewardsByStageId(int stageId) const {
    return RowQueries::findRowOrEmpty(m_rewards, [=](const _EvelRewards& row) { return row.stageId == stageId; });
}

std::vector<_EvelSoldier> EvilInfo::getEvilSoldiersByStageId(int stageId) const {
    // The rows of all waves of the stage come back in one list, so the caller separates them by
    // their wave field.
    return RowQueries::rowsWhere(m_waves, [=](const _EvelSoldier& row) { return row.stageId == stageId; });
}
