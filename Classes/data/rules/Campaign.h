#pragma once

#include <vector>

#include "data/rules/Conf.h"

struct _PVEDtoServerDataExceptBuilding;

// The campaign's numbers that the client and the server must agree on.
namespace Campaign {

inline constexpr int kChapters = 6;
inline constexpr int kAllStars = 3;
inline constexpr int kEliteFightsPerDay = 5;
inline constexpr int kMaxSweepTickets = 999;
inline constexpr int kFullSweepRun = 10;
// The VIP levels from which one may sweep without a ticket, and sweep in a run or reset an elite stage.
inline constexpr int kVipForPaidSweep = 1;
inline constexpr int kVipForRunsAndResets = 2;

// A sweep without a ticket, and a run of sweeps, are privileges of VIP.
constexpr bool maySweepOnce(int vipLevel, int tickets) {
    return tickets > 0 || vipLevel >= kVipForPaidSweep;
}
constexpr bool maySweepRun(int vipLevel) {
    return vipLevel >= kVipForRunsAndResets;
}

// As in a stage's progress record.
enum StageType : int { GuideStage, OrdinaryStage, EliteStage };

// The guide's scripted battles have the first stage ids, up to this one, and stand on no map. They keep their stars,
// which the guide reads, but count for none of the campaign's stars and wins.
inline constexpr int kLastGuideStage = 71003;
constexpr bool isGuideStage(int stageId) {
    return stageId <= kLastGuideStage;
}

// A position code is the chapter x 1000 + the place in it, from 1.
constexpr int chapterOf(int position) {
    return position / 1000;
}
constexpr int firstPosition(int chapter) {
    return chapter * 1000 + 1;
}

// The stage that the player is at, which opens soldiers and spells: the first in the list, in the order of play, that
// is not won, leaving out the guide's; the last stage when all are won.
int currentStage(const std::vector<_PVEDtoServerDataExceptBuilding>& progress);

// How many sweeps a run is. Each takes a ticket; with too few for the whole run, each takes one yuanbao instead.
constexpr int sweepsInRun(bool elite, int fightsToday) {
    return elite ? kEliteFightsPerDay - fightsToday : kFullSweepRun;
}

// In yuanbao. Both rise with each use of the day.
inline int resetPrice(int resetsToday) {
    return Conf::language().getPropInt("vip.resetStage.expend." + std::to_string(resetsToday + 1));
}
inline int staminaPrice(int purchasesToday) {
    return Conf::language().getPropInt("vip.buySPP.expend." + std::to_string(purchasesToday + 1));
}

}  // namespace Campaign
