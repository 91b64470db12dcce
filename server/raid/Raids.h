#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "data/rules/HeroGrowth.h"
#include "server/world/World.h"

// A raid is opened by a search, begun by the first deployment, and settled when it ends in any way. A tally that comes
// after the settlement, soon after the battle began, settles it again: only what goes beyond the highest figures
// settled before is then applied.
namespace server {

// The defender's town as it was before a raid, stored under the battle's id. The packed record is stored beside it.
struct Battle {
    static constexpr std::string_view kKind = "battle";
    static constexpr std::string_view kRecordKind = "record";

    int attackerId = 0;
    int defenderId = 0;
    std::vector<Building> buildings;
    std::vector<Hero> heroes;

    STORED_FIELDS(attackerId, defenderId, buildings, heroes)
};

// Why a town cannot be raided now, as an error id; 0 when it can.
int raidObstacle(World& world, const Player& victim);
// A random one of the suitable players whose town hall is nearest to a level, or null.
const Player* pickRival(World& world, int townHallLevel, const std::function<bool(const Player&)>& suits);
// The heroes who stand in a camp and are fit to fight.
std::vector<Hero> defenders(const Player& player);

void openRaid(World& world, Player& raider, Player& victim, int moment);
void beginBattle(World& world, Player& raider);
void settleRaid(World& world, Player& raider);
void forgetBattle(World& world, int64_t battleId);
// Does nothing when the cell has one, or the town has too many.
void addTombstone(Player& owner, Cell cell);
// Marks the reports seen and the ruins rebuilt.
void acknowledgeRaids(Player& player);
// A battle record in the form in which it travels.
std::string packRecord(std::string_view text);

// How far a hero may have come in a fight from where it stood before it, among so many heroes who fought.
using Learning = std::function<HeroGrowth::Progress(const Hero& before, int heroes)>;
// A fought battle teaches the heroes a share of its experience by the stars; a campaign stage names its chapter.
Learning fightLearning(int64_t fightExp, int stars, std::optional<int> chapterId, int townHallLevel);
Learning sweepLearning(int sweepExp, int sweeps, int chapterId, int townHallLevel);

// For every kind of battle. The lists are those that the client reports; `listed` is what was applied already.
// "code,count;"
void applyDeaths(Player& player, std::string_view list, std::string_view listed = {});
// "id,exp,level,alive;". A hero reaches the level and experience reported, as far as `most` allows from where it
// stood in `before`.
void applyHeroResults(Player& player, std::string_view list, std::string_view listed, const std::vector<Hero>& before,
                      const Learning& most);
// The same list, for the levels and experience alone.
void applyHeroExperience(Player& player, std::string_view list, const std::vector<Hero>& before, const Learning& most);
// The entries of such a list that have so many fields or more.
std::vector<std::vector<int64_t>> parseEntries(std::string_view list, size_t leastFields);
// Of every figure and every entry of the lists of two tallies of one battle, the highest; but the fewer bolts left in a
// crossbow, and a hero fallen in either. The troops used are the later ones.
RaidTally highestOf(const RaidTally& settled, const RaidTally& reported);

}  // namespace server
