#pragma once

#include <string>
#include <vector>

struct _HeroDtoData;
struct _PveCheckpointsData;

// One hero's gain from a battle or a sweep.
struct heroWarResult {
    int code = 0;
    int level = 0;
    int levelBefore = 0;
    int star = 0;
    bool levelUp = false;
    int exp = 0;         // gained
    int percent = 0;     // of the way to the next level
    int sweepIndex = 0;  // from 0, in a run of ten sweeps
};

// One item of a result screen.
struct DropItems {
    enum Type : int { HeroFragment = 1, Element, SweepTicket, ExpPill, Food, Silver, Glory, Yuanbao };

    int type = 0;
    int code = 0;
    int count = 0;
    int sweepIndex = 0;
};

using HeroResults = std::vector<heroWarResult>;
using Drops = std::vector<DropItems>;

namespace BattleResults {

// Adds experience to one of the player's heroes, as far as the level table and the town hall allow.
heroWarResult grantHeroExp(_HeroDtoData& hero, int gain);
// The level at which heroes stop for now.
int heroLevelCap();
// What winning a stage yields this time. An elite stage's fragment is counted among the day's drops.
Drops rollStageDrops(const _PveCheckpointsData& stage);
// "code,count;" for each drop that has a code.
std::string dropsText(const Drops& drops);

// Plays the fanfare or the lament.
void playVerdict(bool win);

}  // namespace BattleResults
