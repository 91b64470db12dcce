#include "server/army/Army.h"

#include "data/rules/Const.h"
#include "server/world/Rows.h"

namespace server {

int armyCapacity(const Player& player) {
    int space = 0;
    for (const Building& building : player.buildings) {
        if (building.code == Code::Camp) space += rowOf(building).housingSpace;
    }
    return space;
}

int armySpaceUsed(const Player& player) {
    int space = 0;
    for (const auto& [code, count] : player.troops) {
        if (Const::isSmallSoldier(code)) space += count * unitRow(code, player.levelOf(code)).housingSpace;
    }
    return space;
}

void loseTroops(Player& player, int code, int count) {
    const auto held = player.troops.find(code);
    if (held == player.troops.end() || count <= 0) return;
    held->second -= count;
    if (held->second <= 0) player.troops.erase(held);
}

int64_t momentAfter(const Work& work, int seconds, const SpeedBonus::Pace& pace) {
    return pace.momentAfter(work.countedUntil, seconds);
}

void countDown(Work& work, int64_t until, const SpeedBonus::Pace& pace) {
    const int seconds = std::clamp(pace.secondsBetween(work.countedUntil, until), 0, work.secondsLeft);
    work.secondsLeft -= seconds;
    work.countedUntil = pace.momentAfter(work.countedUntil, seconds);
}

}  // namespace server
