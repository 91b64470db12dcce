#pragma once

#include "net/wire/SocialRecords.h"
#include "ui/MenuBase.h"

struct AchieveInfo;

// Congratulates the player on an achievement or task and hands out its reward. Until then no other panel opens.
class AchievementsReached : public MenuBase {
public:
    static AchievementsReached* create(const _Achivement& record) { return make<AchievementsReached>(record); }
    AchievementsReached() : MenuBase(kMenuId) {}
    bool init(const _Achivement& record);

    static bool isGettingReward();
    // Its silver and food fit into the storages, so that its claim asks nothing.
    static bool fitsInStores(const _Achivement& record);
    // While the reward waits, no panel opens but the question that the pop-up itself asks.
    static bool holdsBack(const MenuBase& panel);

    bool onTouchBegan(const Touch&) override { return true; }

private:
    static constexpr int kMenuId = 450;

    void addWords(const AchieveInfo& row);
    void addProgress(const AchieveInfo& row);
    void playFanfare();
    void getReward();
    // At midnight the server renews the daily tasks and tells the client: the card of one, shown the day before or
    // renewed since, closes instead of claiming, and answers true.
    bool dayHasTurned();
    void claim();
    // The player keeps the stores as they are: the pop-up closes, and the reward waits.
    void decline();
    void showRewards(const AchieveInfo& row);
    void afterAchievementRewardFinished();

    _Achivement m_record;
    Button* m_button = nullptr;
    bool m_rewardPending = true;
    bool m_asking = false;
    int m_day = 0;
};
