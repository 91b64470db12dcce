#pragma once

#include <cstdint>

#include "server/store/Archive.h"

namespace server {

// Counted from zero, so that a new player starts with every free recruit ready.
struct Recruiting {
    int freeSilverToday = 0;
    int paidSilverToday = 0;
    int silverWaitEnd = 0;
    int premiumWaitEnd = 0;
    STORED_FIELDS(freeSilverToday, paidSilverToday, silverWaitEnd, premiumWaitEnd)
};

// A talent that has been rolled and not yet kept.
struct TalentOffer {
    uint64_t heroId = 0;
    int type = 0;
    int level = 0;
    STORED_FIELDS(heroId, type, level)
};

}  // namespace server
