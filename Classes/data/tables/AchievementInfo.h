/*
 * Declares one row of the achievement table and the class that holds the rows by code and level.
 * The defaults matter: the lookup in a list answers a miss with a row of zeros and empty strings.
 */
#pragma once

#include "data/tables/InfoBase.h"

struct AchieveInfo {
    int code = 0;
    std::string name;
    int type = 0;
    int period = 0;
    int triggerType = 0;
    int questTrigger = 0;
    int level = 0;
    std::string information;
    int achieveType = 0;
    int achieveTarget = 0;
    int questType = 0;
    int questTarget = 0;
    int count1 = 0;
    int count2 = 0;
    std::string questIcon;
    int jumpType = 0;
    int jumpTarget = 0;
    int rewardType = 0;
    int expReward = 0;
    int goldReward = 0;
    int silverReward = 0;
    int foodReward = 0;
    int honorReward = 0;
    int buildingRewardType = 0;
    int buildingRewardCount = 0;
    int heroType = 0;
    int heroID = 0;
    int heroNum = 0;
    int cleanNum = 0;
    int materialID = 0;
    int materialNum = 0;
    int danID = 0;
    int danNum = 0;
};

// Every achievement and daily task at every level.
class AchievementInfo : public InfoBase {
public:
    using InfoBase::InfoBase;
    void initWithAchievementInfo();

    const AchieveInfo& getSingleAchievement(int code, int level) const;
    // Needs no loaded table, and returns by value where the member overload returns a reference.
    static AchieveInfo getSingleAchievement(int code, int level, const std::vector<AchieveInfo>& list);
    const std::map<std::string, AchieveInfo>& rows() const { return m_rows; }

private:
    // The key is the text that codeLevelKey makes, so rows() iterates in text order.
    std::map<std::string, AchieveInfo> m_rows;
};
