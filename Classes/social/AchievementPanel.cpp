/*
 * Chooses and orders the records behind the three tabs. cardsOf turns a tab into a task type, and
 * listed filters a copy of the database records and puts them in display order.
 */
#include "social/AchievementPanel.h"

#include "data/Vars.h"
#include "data/rules/Tasks.h"
#include "net/Database.h"
#include "social/tasks/AchieveUtil.h"
#include "social/tasks/AchievementItem.h"

namespace {

enum Tab { kDailyTab, kMainTab };
// Indexed by tab, so the order must match the titles given in init.
constexpr int kTypeOfTab[] = {TaskType::Daily, TaskType::Main, TaskType::Achievement};
constexpr int kTownHallForDailyTab = 6;
constexpr size_t kAchievementsShown = 6;

struct Gate {
    int code;
    int townHallLevel;
};
// The daily territory and arena tasks wait for their features.
constexpr Gate kGates[] = {{30748, 5}, {30749, 6}};

bool isListed(const _Achivement& record, int type) {
    // A record drops out only when state and claimed are both set; one with a reward still to
    // collect stays.
    if (AchieveUtil::rowOf(record).type != type || (record.state != 0 && record.claimed != 0)) return false;
    if (type == TaskType::Achievement) return record.progress != 0 || record.code == Tasks::kTownHallAchievement;
    const Gate* gate = std::ranges::find(kGates, record.code, &Gate::code);
    return gate == std::end(kGates) || Vars::getInstance()->m_townHallLevel >= gate->townHallLevel;
}

// Sorted in descending order: the town hall first, then the larger share done, so 3 of 4 comes
// before 1 of 2. The code is negated so that the lower one wins a tie, and the divisor is at least
// 1 in case the table holds 0.
std::tuple<bool, double, int> prominence(const _Achivement& record) {
    return {record.code == Tasks::kTownHallAchievement,
            static_cast<double>(record.progress) / std::max(AchieveUtil::rowOf(record).count1, 1), -record.code};
}

Tab openingTab() {
    const bool dailyLeft = std::ranges::any_of(Database::getInstance()->achivements, [](const _Achivement& record) {
        return AchieveUtil::rowOf(record).type == TaskType::Daily && record.state == 0;
    });
    return dailyLeft && Vars::getInstance()->m_townHallLevel >= kTownHallForDailyTab ? kDailyTab : kMainTab;
}

}  // namespace

bool AchievementPanel::init() {
    build({tr("achievementTabSetName.1"), tr("achievementTabSetName.2"), tr("achievementTabSetName.3")}, openingTab());
    return true;
}

std::vector<_Achivement> AchievementPanel::listed(int type) {
    std::vector<_Achivement> records = Database::getInstance()->achivements;
    std::erase_if(records, [type](const _Achivement& record) { return !isListed(record, type); });
    if (type == TaskType::Achievement) {
        std::ranges::sort(records, std::greater(), prominence);
        // Cutting after the sort keeps the six most prominent; a shorter list is left as it is.
        records.resize(std::min(records.size(), kAchievementsShown));
    } else {
        std::ranges::reverse(records);
    }
    return records;
}

std::vector<Node*> AchievementPanel::cardsOf(int tab) {
    std::vector<Node*> cards;
    for (const _Achivement& record : listed(kTypeOfTab[tab])) cards.push_back(make<AchievementItem>(record));
    return cards;
}
