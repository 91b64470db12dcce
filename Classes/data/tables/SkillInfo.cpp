/*
 * Turns the hero skill file into rows that are found by code and level together. Each line passes
 * through the column list, which fills a row field by field, and geSkill builds the same key as
 * init to find that row again. The map is the class's only state, so init has to run before a
 * lookup can succeed.
 */
#include "data/tables/SkillInfo.h"

#include "data/tables/TableLine.h"

namespace {

using Row = skillModelData;
// The two pixel entries are multiplied by 0.59388 and truncated as they are read: an attackRange
// of 500 in the file becomes 296 in the row.
const Columns<Row> kColumns = {COLUMN(code),
                               COLUMN(name),
                               COLUMN(level),
                               COLUMN(model),
                               COLUMN(skillType),
                               COLUMN(target),
                               COLUMN(effectRate),
                               COLUMN(CD),
                               COLUMN(addSPD),
                               COLUMN(addATKSPD),
                               COLUMN(addATK),
                               COLUMN(addMaxHP),
                               COLUMN(addCure),
                               COLUMN(addLeech),
                               COLUMN(addXP),
                               COLUMN(DMG),
                               COLUMN(extraDMG),
                               COLUMN(reflect),
                               COLUMN(addRage),
                               COLUMN(immune),
                               COLUMN(armor),
                               COLUMN(duration),
                               COLUMN(interval),
                               COLUMN(rangeType),
                               PIXEL_COLUMN(attackRange),
                               COLUMN(aimType),
                               COLUMN(impactNum),
                               COLUMN(stun),
                               PIXEL_COLUMN(damageRadius),
                               COLUMN(image),
                               COLUMN(description)};

}  // namespace

void SkillInfo::init() {
    forEachLine("vrl_hero_skill.csv", Header::NamesOnly, [this](const TableLine& line) {
        const Row row = readRow(line, kColumns);
        // The level must be part of the key, or the levels of one skill would overwrite each
        // other.
        m_rows[codeLevelKey(row.code, row.level)] = row;
    });
}

const skillModelData& SkillInfo::geSkill(int code, int level) const {
    return rowOrEmpty(m_rows, codeLevelKey(code, level));
}
