#pragma once

#include <map>

#include "server/store/Archive.h"

namespace server {

// A player's standing in the campaign and against the invasions, apart from the stars (Player::stageStars).
struct CampaignState {
    std::map<int, int> fightsToday;  // by elite stage
    std::map<int, int> resetsToday;
    int stageBegun = 0;  // whose town was sent last, for a fight whose result has not come
    int staminaBoughtToday = 0;
    int sweepTickets = 0;
    int invasionsHeld = 0;
    int invasionTime = 0;  // of the next one
    bool invasionBegun = false;

    STORED_FIELDS(fightsToday, resetsToday, stageBegun, staminaBoughtToday, sweepTickets, invasionsHeld, invasionTime,
                  invasionBegun)
};

}  // namespace server
