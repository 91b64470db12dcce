// Computer players raid towns whose owners are away, so that a player alone meets the defender's side too.
#include "data/rules/Const.h"
#include "data/rules/FormulaUtil.h"
#include "engine/base/Random.h"
#include "server/army/Army.h"
#include "server/raid/Raids.h"
#include "server/raid/Skirmish.h"
#include "server/session/AllFeatures.h"
#include "server/store/Json.h"
#include "server/store/Store.h"
#include "server/town/Town.h"
#include "server/world/Refusal.h"
#include "server/world/Rows.h"

namespace server {
namespace {

namespace Random = engine::Random;

constexpr int kShortestAbsence = 6 * kHour;
constexpr int kRaidPercent = 60;
constexpr int kLowestTownHallRaided = 2;
// The skirmish has no use for healers and sappers. The sturdy come first, to draw the fire.
constexpr int kFighters[] = {Code::ShockMachine, Code::Pikka,  Code::Imortal, Code::Knifer,
                             Code::FlyBoom,      Code::Taoist, Code::Shooter, Code::Thiefer};

// Full camps, shared evenly among the kinds that the raider keeps.
std::vector<Skirmish::Squad> armyOf(const Player& raider) {
    std::vector<Skirmish::Squad> army;
    for (const int code : kFighters) {
        if (raider.troops.contains(code)) army.push_back({code, raider.levelOf(code)});
    }
    for (Skirmish::Squad& squad : army) {
        const int share = armyCapacity(raider) / static_cast<int>(army.size());
        squad.count = std::max(1, share / std::max(1, unitRow(squad.code, 1).housingSpace));
    }
    return army;
}

// The town hall and the storages hold even shares of what can be looted.
int lootStorages(const Player& victim, const Skirmish& fight, int storageCode, int amount, float rate) {
    int holders = 0, fallen = 0;
    for (const Building& building : victim.buildings) {
        if (building.code != storageCode && building.code != Code::TownHall) continue;
        ++holders;
        fallen += std::ranges::count(fight.destroyed, building.id);
    }
    const int lootable = std::min(amount, FormulaUtil::lootInStorages(amount, victim.townHallLevel(), rate));
    return lootable * fallen / std::max(holders, 1);
}

RaidTally tallyOf(const Skirmish& fight, const Player& raider, Player& victim) {
    const float rate = FormulaUtil::getTownHallSubRate(victim.townHallLevel(), raider.townHallLevel(), 0);
    RaidTally tally{
        .glory = FormulaUtil::raidGlory(fight.stars, raider.glory, victim.glory, constant("rob.golory.fact")),
        .stars = fight.stars,
        .destruction = fight.destruction};
    tally.silver = tally.storeSilver = lootStorages(victim, fight, Code::SilverStorage, victim.silver, rate);
    tally.food = tally.storeFood = lootStorages(victim, fight, Code::FoodStorage, victim.food, rate);
    for (const uint64_t id : fight.destroyed) {
        const Building& building = *victim.findBuilding(id);
        tally.damageList += fmt::format("{},{},{},100;", id, building.code, building.level);
        if (!isProducer(building)) continue;
        const int amount = FormulaUtil::lootInProducer(produce(victim, building), rate);
        const bool mine = building.code == Code::SilverMine;
        (mine ? tally.silver : tally.food) += amount;
        tally.robbedList +=
            fmt::format("{},{},{};", id, static_cast<int>(mine ? ResourceType::Silver : ResourceType::Food), amount);
    }
    return tally;
}

// False when no computer player is free.
bool raid(World& world, Player& victim, int raiderTownHall, int moment) {
    const Player* rival = pickRival(world, raiderTownHall, [&](const Player& other) {
        return other.computer && other.raidedBy == 0 && other.id != victim.id && !other.troops.empty();
    });
    if (!rival) return false;
    Player& raider = world.edit(rival->id);
    openRaid(world, raider, victim, moment);
    beginBattle(world, raider);

    // The defending heroes take no part, so the replay must not show them.
    Battle battle{raider.id, victim.id, townAsFound(victim)};
    const std::vector<Skirmish::Squad> army = armyOf(raider);
    const Skirmish fight = Skirmish::fight(battle.buildings, army);
    world.store.put(Battle::kKind, raider.raid.battleId, Json::from(battle));
    world.store.put(Battle::kRecordKind, raider.raid.battleId, packRecord(fight.record));

    RaidTally& tally = raider.raid.reported = tallyOf(fight, raider, victim);
    for (const Skirmish::Squad& squad : army)
        tally.troopsUsed += fmt::format("{},{},{};", squad.code, squad.count, squad.level);
    for (const Cell& grave : fight.graves) addTombstone(victim, grave);
    settleRaid(world, raider);
    return true;
}

// Decided when the owner comes back, and dated into the absence.
void raidWhileAway(World& world, Player& player) {
    const int exposedSince = std::max(player.lastSeen, player.shieldEndTime);
    if (!world.rivalsAttack || player.computer || now() - exposedSince < kShortestAbsence) return;
    if (raidObstacle(world, player) || player.townHallLevel() < kLowestTownHallRaided) return;
    if (Random::below(100) >= kRaidPercent) return;
    raid(world, player, player.townHallLevel(), Random::between(exposedSince + kHour, now() - 10 * kMinute));
}

// The veteran has read these reports, and made up for the losses.
void giveHistory(World& world, Player& veteran) {
    const Player before = veteran;
    const int townHall = veteran.townHallLevel();
    raid(world, veteran, townHall + 3, now() - 50 * kHour);
    raid(world, veteran, townHall - 3, now() - 27 * kHour);
    raid(world, veteran, townHall + 1, now() - 19 * kHour);
    std::vector<DefenceReport> reports = std::move(veteran.reports);
    veteran = before;
    veteran.reports = std::move(reports);
    acknowledgeRaids(veteran);
}

// raid ACCOUNT
std::string raidNow(World& world, Player& player, std::istream&) {
    require(raid(world, player, player.townHallLevel() + 1, now()), ErrorId::NoOpponent);
    return {};
}

}  // namespace

void addComputerRaids(Features& features) {
    features.loggingIn.add(raidWhileAway);
    features.veteranSeeded.add(giveHistory);
    features.commands["raid"] = raidNow;
}

}  // namespace server
