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

// What a fought stage pays: its loot (silver, food, drops and sweep tickets) and what its heroes learn. Any other stage
// pays its loot when won, and teaches won or lost. The guide's pay both once, at their first win while the guide runs:
// a lost one is played again, and one won already, or fought after the guide, pays nothing. Their losses teach nothing
// either, since they cost no stamina and hurt nobody, and a loss could be had for nothing again and again.
struct Pay {
    bool loot = false;
    bool experience = false;
};
constexpr Pay stagePays(int stageId, int bestStarsBefore, int stars, bool guideRuns) {
    if (!isGuideStage(stageId)) return {.loot = stars > 0, .experience = true};
    const bool first = guideRuns && bestStarsBefore == 0 && stars > 0;
    return {.loot = first, .experience = first};
}

// A sweep ticket drops from a win or a sweep only where the stage's `clearPermission`, the chance in percent, allows.
constexpr int mostSweepTickets(int clearPermission, int wins) {
    return clearPermission > 0 ? wins : 0;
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
