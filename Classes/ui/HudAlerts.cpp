/*
 * Answers yes or no for the HUD's alerts from the player's state and the time passed in, changing
 * nothing. isMessageNeedTiShi joins the activity checks with the unread messages; the other alerts
 * stand alone.
 */
#include "ui/HudAlerts.h"

#include "data/rules/Activities.h"
#include "data/tables/Infos.h"
#include "engine/base/Clock.h"
#include "net/Database.h"

namespace HudAlerts {
namespace {

constexpr int kLunchHour = 12;
constexpr int kDinnerHour = 18;
constexpr int kMealHours = 2;
constexpr int kArenaRewardHour = 21;
constexpr int kSmallRecharge = 100;
// Largest first: isRechargeGiftDue stops at the first tier reached.
constexpr int kLargerRecharges[] = {5000, 1000};

bool isMealDue(int now) {
    const int hour = engine::Clock::localTime(now).tm_hour;
    // The end hour is excluded, so lunch is served from 12:00 to 13:59 and dinner from 18:00 to
    // 19:59.
    const auto isServed = [hour](int from) { return hour >= from && hour < from + kMealHours; };
    return (isServed(kLunchHour) && !playerDto().m_lunchTaken) || (isServed(kDinnerHour) && !playerDto().m_dinnerTaken);
}

}  // namespace

bool isMonthCardDue(int now) {
    const RechargeInfo& cards = Database::getInstance()->rechargeInfo;
    return (now < cards.monthCard30EndTime && !cards.monthCard30Claimed) ||
           (now < cards.monthCard98EndTime && !cards.monthCard98Claimed);
}

bool isRechargeGiftDue() {
    const PlayerDto& player = playerDto();
    for (int tier : kLargerRecharges) {
        if (player.m_dayRechargeValue < tier) continue;
        // Only the highest tier reached counts. With 1200 recharged, 5000 is skipped and the state
        // is compared with the gift id of tier 1000; from 100 to 999 the line after the loop
        // decides.
        return player.m_dayRechargeState < infos().seventRechargeInfo->getDayRechargeGiftModelData(tier).id;
    }
    return player.m_dayRechargeValue >= kSmallRecharge && player.m_dayRechargeState == 0;
}

bool isSignInDue(int now) {
    const auto& days = Database::getInstance()->signRewards;
    // A negative difference would become a huge number here, so the single bound check below
    // covers both ends.
    const auto daysSinceMonday = static_cast<size_t>(Activities::weekday(now) - 1);
    return daysSinceMonday < days.size() && !days[daysSinceMonday].claimed;
}

bool isMessageNeedTiShi(int now) {
    return isMonthCardDue(now) || isMealDue(now) || isSignInDue(now) || isRechargeGiftDue() ||
           Database::getInstance()->m_unreadMessageCount > 0;
}

bool getRecruiteStatus(int now) {
    const auto& offers = Database::getInstance()->recruitHerosDatas;
    const auto isFree = [&](size_t kind) {
        // The size check makes an offer that is not in the list count as not free.
        return kind < offers.size() && offers[kind].freeCount > 0 && offers[kind].nextFreeTime <= now;
    };
    return isFree(0) || isFree(1);
}

bool getEvilInvadeStatus(int now) {
    // Zero means that no invasion is set, and must not pass for a time long gone.
    return playerDto().m_evilInvadeTime != 0 && playerDto().m_evilInvadeTime <= now;
}

bool awaitsClaim(const _Achivement& achievement) {
    return achievement.state == 1 && !achievement.claimed;
}

int secondsToArenaReward(int now) {
    std::tm reward = engine::Clock::localTime(now);
    const bool today = reward.tm_hour < kArenaRewardHour;
    // At 21:30 the reward is tomorrow's, 23 and a half hours away. On the 31st this gives day 32,
    // which fromLocalTime has to carry into the next month.
    reward.tm_mday += today ? 0 : 1;
    reward.tm_hour = kArenaRewardHour;
    reward.tm_min = today ? 1 : 0;
    reward.tm_sec = 0;
    return static_cast<int>(engine::Clock::fromLocalTime(reward) - now);
}

}  // namespace HudAlerts
