/*
 * Loads the achievement table into a map with one entry per code and level, and looks single
 * achievements up. The member lookup reads what initWithAchievementInfo has stored, so that call
 * has to come first. The static lookup of the same name leaves the map alone and searches a list
 * that the caller passes in.
 */
#include "data/tables/AchievementInfo.h"

#include "data/tables/RowQueries.h"
#include "data/tables/TableLine.h"
#include "engine/base/Log.h"

namespace {

using Row = AchieveInfo;
// COLUMN pairs a column name with the field of the same name in Row, so the alias has to stand
// before the table, and renaming a field also changes the column that is read.
const Columns<Row> kColumns = {COLUMN(code),
                               COLUMN(name),
                               COLUMN(type),
                               COLUMN(period),
                               COLUMN(triggerType),
                               COLUMN(questTrigger),
                               COLUMN(level),
                               COLUMN(information),
                               COLUMN(achieveType),
                               COLUMN(achieveTarget),
                               COLUMN(questType),
                               COLUMN(questTarget),
                               COLUMN(count1),
                               COLUMN(count2),
                               COLUMN(questIcon),
                               COLUMN(jumpType),
                               COLUMN(jumpTarget),
                               COLUMN(rewardType),
                               COLUMN(expReward),
                               COLUMN(goldReward),
                               COLUMN(silverReward),
                               COLUMN(foodReward),
                               COLUMN(honorReward),
                               COLUMN(buildingRewardType),
                               COLUMN(buildingRewardCount),
                               COLUMN(heroType),
                               COLUMN(heroID),
                               COLUMN(heroNum),
                               COLUMN(cleanNum),
                               COLUMN(materialID),
                               COLUMN(materialNum),
                               COLUMN(danID),
                               COLUMN(danNum)};

}  // namespace

void AchievementInfo::initWithAchievementInfo() {
    forEachLine("vrl_achievements.csv", Header::Described, [this](const TableLine& line) {
        const Row row = readRow(line, kColumns);
        // The levels of one code are separate entries; a later line with the same code and level
        // replaces the earlier one.
        m_rows[codeLevelKey(row.code, row.level)] = row;
    });
}

const AchieveInfo& AchievementInfo::getSingleAchievement(int code, int level) const {
    return rowOrEmpty(m_rows, codeLevelKey(code, level));
}

// The result is a copy, so it stays valid after the list is gone. Without a match it is a default
// row, with code 0.
AchieveInfo AchievementInfo::getSingleAchievement(int code, int level, const std::vector<AchieveInfo>& list) {
    const Row* found =
        RowQueries::findRow(list, [=](const Row& row) { return row.code == code && row.level == level; });
    engine::Log::line(found ? "exist!!!" : "not exist!!!");
    return found ? *found : Row{};
}
