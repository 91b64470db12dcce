#pragma once

#include <map>
#include <vector>

#include "server/store/Archive.h"

namespace server {

// How far the player is with one achievement or task.
struct TaskProgress {
    int levelsClaimed = 0;
    int progress = 0;
    bool reached = false;  // the level after those claimed
    bool read = false;

    STORED_FIELDS(levelsClaimed, progress, reached, read)
};

// The daily tasks as a day left them.
struct TaskDay {
    int day = 0;  // its start
    std::map<int, TaskProgress> byCode;

    STORED_FIELDS(day, byCode)
};

struct TaskState {
    std::map<int, TaskProgress> byCode;
    std::vector<int> changed;  // codes that the client has yet to hear of
    bool reviewDue = false;
    TaskDay dayBefore;

    STORED_FIELDS(byCode, changed, reviewDue, dayBefore)
};

struct SpecialShopState {
    std::vector<int> bought;  // codes
    int refreshes = 0;

    STORED_FIELDS(bought, refreshes)
};

struct MarketOffer {
    int code = 0;
    int count = 0;
    int cost = 0;
    int currency = 0;

    STORED_FIELDS(code, count, cost, currency)
};

struct SideShopsState {
    std::map<int, SpecialShopState> byType;
    int freeRefreshAt = 0;
    int marketClosesAt = 0;
    std::vector<MarketOffer> marketOffers;

    STORED_FIELDS(byType, freeRefreshAt, marketClosesAt, marketOffers)
};

}  // namespace server
