#include "data/rules/SpeedBonus.h"

#include "data/tables/Infos.h"

int SpeedBonus::newcomer(int64_t secondsSinceStart) {
    constexpr int kTwoDays = 2 * 24 * 3600;
    return secondsSinceStart < kTwoDays ? infos().vrlConst->getConstValue("trainningSpeedUpTimeInTwoDays") : 1;
}
