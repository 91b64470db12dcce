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

struct SilverAndFood {
    int silver = 0;
    int food = 0;

    bool any() const { return silver > 0 || food > 0; }
    SilverAndFood& operator+=(SilverAndFood more) {
        silver += more.silver;
        food += more.food;
        return *this;
    }
    friend SilverAndFood operator+(SilverAndFood some, SilverAndFood more) { return some += more; }
};

// Silver and food as the Treasury and the Granary take them in: what they keep, and what finds no room.
struct Stored {
    SilverAndFood kept;
    SilverAndFood lost;
};

namespace BattleResults {

// Adds experience to one of the player's heroes, as far as the level table and the town hall allow.
heroWarResult grantHeroExp(_HeroDtoData& hero, int gain);
// The level at which heroes stop for now.
int heroLevelCap();
// What winning a stage yields this time. An elite stage's fragment is counted among the day's drops.
Drops rollStageDrops(const _PveCheckpointsData& stage);
// "code,count;" for each drop that has a code.
std::string dropsText(const Drops& drops);

// What the storages make of silver and food that arrive now. `keptBefore` is what they will keep of an earlier
// arrival that they have not taken in yet, and whose room it takes.
Stored store(SilverAndFood arriving, SilverAndFood keptBefore = {});

// Plays the fanfare or the lament.
void playVerdict(bool win);

}  // namespace BattleResults
