/*
 * Loads the hero talents by code and level and tracks the highest level seen, which then bounds
 * what isTalent accepts. The row lookup tests isTalent first, and the percent getter builds on
 * that lookup.
 */
#include "data/tables/TalentInfo.h"

#include <algorithm>

#include "data/rules/Const.h"
#include "data/tables/TableLine.h"

namespace {

using Row = talentModelData;
const Columns<Row> kColumns = {COLUMN(code), COLUMN(lv), COLUMN(name), COLUMN(param), COLUMN(memo)};

}  // namespace

void TalentInfo::init() {
    forEachLine("vrl_talent.csv", Header::Described, [this](const TableLine& line) {
        const Row row = readRow(line, kColumns);
        m_rows[codeLevelKey(row.code, row.lv)] = row;
        m_maxLevel = std::max(m_maxLevel, row.lv);
    });
}

bool TalentInfo::isTalent(int code, int lv) const {
    return Const::inRange(code, 1, Const::kTalentTypes) && Const::inRange(lv, 1, m_maxLevel);
}

const talentModelData& TalentInfo::getTalentModelData(int code, int lv) const {
    static const Row kNone;
    // Anything out of range gives the empty row.
    return isTalent(code, lv) ? rowOrEmpty(m_rows, codeLevelKey(code, lv)) : kNone;
}

int TalentInfo::getFactorByTalentCodeLevel(int code, int lv) const {
    // The fraction is dropped, so a param of 12.5 gives 12; an unknown talent gives 0.
    return Parse::truncate(getTalentModelData(code, lv).param);
}
