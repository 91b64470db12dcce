#pragma once

#include <map>
#include <string>
#include <vector>

#include "server/store/Archive.h"

namespace server {

struct SignInWeek {
    int monday = 0;            // the week's start
    std::vector<int> days;     // signed, 1 to 7
    std::vector<int> bonuses;  // claimed, by the days they need
    int reSigns = 0;

    STORED_FIELDS(monday, days, bonuses, reSigns)
};

// The day's top-up gifts and month cards as a day left them.
struct RechargeDay {
    int day = 0;  // its start
    int goldBought = 0;
    int giftId = 0;  // claimed last
    std::vector<int> cardsClaimed;

    STORED_FIELDS(day, goldBought, giftId, cardsClaimed)
};

// What the activity centre keeps about a player.
struct ActivityState {
    SignInWeek week;
    SignInWeek weekBefore;
    int lunchDay = 0;  // the Beijing day of the last one eaten
    int dinnerDay = 0;
    int mealCalledAt = 0;

    std::map<int, int> cardEnds;  // month cards, by goods code
    std::vector<int> cardsClaimedToday;
    std::map<int, int> packsBought;
    int rechargeGiftId = 0;  // claimed last today
    RechargeDay dayBefore;
    int goldSpent = 0;

    int roundEnd = 0;  // of the time-limited activities
    int raidsWon = 0;  // in this round
    std::vector<int> finished;

    std::string activatedCoupon;  // accepted by the coupon service, and not yet redeemed
    std::vector<std::string> redeemedCoupons;

    STORED_FIELDS(week, weekBefore, lunchDay, dinnerDay, mealCalledAt, cardEnds, cardsClaimedToday, packsBought,
                  rechargeGiftId, dayBefore, goldSpent, roundEnd, raidsWon, finished, activatedCoupon, redeemedCoupons)
};

}  // namespace server
