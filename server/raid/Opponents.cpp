// Finding a town to raid, to take revenge on or to visit.
#include <istream>

#include "data/rules/Const.h"
#include "data/rules/FormulaUtil.h"
#include "engine/base/Random.h"
#include "server/raid/Raids.h"
#include "server/session/AllFeatures.h"
#include "server/session/Seeding.h"
#include "server/town/Town.h"
#include "server/world/Call.h"
#include "server/world/Rows.h"

namespace server {
namespace {

void presentOpponent(Call& call, int victimId) {
    Player& victim = call.world.edit(victimId);
    // Must come before the raid is opened and the answer built, so that both see the stock that
    // the raider is to find.
    if (victim.computer) restock(victim);
    openRaid(call.world, call.player, victim, now());
    call.reply(reply::Opponent{{.playerId = victim.id,
                                .playerName = victim.shownName(),
                                .level = victim.townHallLevel(),
                                .food = victim.food,
                                .silver = victim.silver,
                                .glory = victim.glory,
                                .buildings = recordsOf(townAsFound(victim)),
                                .heroes = recordsOf(defenders(victim))}});
}

// Pays, settles the raid before, then takes the arranged opponent if it can be raided, or else a
// random rival near the player's own town hall level.
void search(Call& call, const request::SearchOpponent&) {
    Player& player = call.player;
    call.ifRefused(reply::Opponent{});
    spend(call.world, player, {ResourceType::Silver, FormulaUtil::getPvpCost(player.townHallLevel())});
    // A player has a single raid, so the last one has to be settled before presentOpponent opens
    // another in its place.
    settleRaid(call.world, player);
    // An arranged opponent is used up by this search, even when an obstacle makes the search fall
    // back on a random one.
    const Player* victim = call.world.find(std::exchange(player.nextOpponent, 0));
    if (!victim || raidObstacle(call.world, *victim)) {
        victim = pickRival(call.world, player.townHallLevel(), [&](const Player& other) {
            // The settled raid still names its victim, so the random choice does not offer the
            // same town twice in a row.
            return other.id != player.raid.victimId && !raidObstacle(call.world, other);
        });
    }
    require(victim, ErrorId::NoOpponent);
    presentOpponent(call, victim->id);
}

// Revenge, on a player who raided this one, as a defence report offers it. A cool-down does not stand in the way
// here: the client pays for it only after it has the town, and the battle waits for it.
void searchByName(Call& call, const request::SearchPlayer& name) {
    call.ifRefused(reply::Opponent{});
    settleRaid(call.world, call.player);
    const Player* victim = call.world.findByName(name.value);
    require(victim && victim != &call.player, ErrorId::NoOpponent);
    const auto& reports = call.player.reports;
    // Only someone named as attacker in the player's own reports can be found this way; any other
    // name is answered as if there were no opponent.
    require(std::ranges::find(reports, victim->id, &DefenceReport::attackerId) != reports.end(), ErrorId::NoOpponent);
    const int obstacle = raidObstacle(call.world, *victim);
    // Passes on the obstacle itself as the error, so the client learns why this town is closed,
    // unlike a search, which just picks another.
    require(obstacle == ErrorId::None, obstacle);
    presentOpponent(call, victim->id);
    // Set after the raid has been opened, so that the mark belongs to the new raid and not to the
    // one just settled.
    call.player.raid.revenge = true;
}

void skipCoolDown(Call& call, const request::FastRevenge& order) {
    const auto lock = call.player.revengeLocks.find(order.playerId);
    // Without a lock nothing is left to pay for. A lock that ends at 1000 leaves 60 seconds when
    // it is 940.
    const int left = lock == call.player.revengeLocks.end() ? 0 : lock->second - now();
    payForTime(call.world, call.player, {.secondsLeft = left, .named = order.secondsLeft});
    // Follows the payment, so the lock is lifted only once that has gone through. The push then
    // brings the client's list up to date.
    call.player.revengeLocks.erase(order.playerId);
    call.world.pushState(call.player, Reply::RevengeLocks);
}

// Building the list also clears out the locks that have run out, one that ends this very second
// included, so the player's data does not gather old ones.
reply::RevengeLocks revengeLocks(World&, Player& player) {
    std::erase_if(player.revengeLocks, [](const auto& lock) { return lock.second <= now(); });
    reply::RevengeLocks list;
    for (const auto& [attackerId, endTime] : player.revengeLocks) list.items.push_back({attackerId, endTime});
    return list;
}

void visit(Call& call, const request::VisitPlayer& order) {
    call.ifRefused(reply::VisitedTown{});
    // The name is tried first and the id only when no player has that name. A visit opens no raid,
    // so obstacles to raiding are not asked about.
    const Player* found = call.world.findByName(order.playerName);
    if (!found) found = call.world.find(order.playerId);
    require(found, ErrorId::NoOpponent);
    const Player& host = call.world.edit(found->id);
    // A copy, because the filter below removes entries and must leave the host's own troops as
    // they are.
    std::map<int, int> soldiers = host.troops;
    std::erase_if(soldiers, [](const auto& troop) { return !Const::isSmallSoldier(troop.first); });
    call.reply(reply::VisitedTown{{.playerName = host.shownName(),
                                   .playerId = host.id,
                                   .level = host.townHallLevel(),
                                   .food = host.food,
                                   .silver = host.silver,
                                   .glory = host.glory,
                                   .buildings = recordsOf(townAsFound(host)),
                                   .troops = soldiers,
                                   .heroes = recordsOf(defenders(host))}});
}

// opponent ACCOUNT VICTIM
std::string arrangeOpponent(World& world, Player& player, std::istream& line) {
    // The player is the ACCOUNT of the command; the word read here is the VICTIM. It is kept for
    // that player's next search alone.
    std::string account;
    line >> account;
    player.nextOpponent = openAccount(world, account).id;
    return {};
}

}  // namespace

const Player* pickRival(World& world, int townHallLevel, const std::function<bool(const Player&)>& suits) {
    std::map<int, std::vector<const Player*>> byDistance;
    for (const auto& [id, other] : world.players()) {
        // One level up or down is as good a match as the same level.
        if (suits(other)) byDistance[std::max(1, std::abs(other.townHallLevel() - townHallLevel))].push_back(&other);
    }
    // Without a suitable player there is no first group to read and nothing to draw from, so
    // callers must expect null.
    if (byDistance.empty()) return nullptr;
    const std::vector<const Player*>& nearest = byDistance.begin()->second;
    return nearest[engine::Random::below(static_cast<int>(nearest.size()))];
}

// A request handler is registered without a key, as the request type in its signature tells which
// one it answers; a command needs its word.
void addOpponents(Features& features) {
    features.on(search);
    features.on(searchByName);
    features.on(skipCoolDown);
    features.on(visit);
    features.state(revengeLocks);
    features.commands["opponent"] = arrangeOpponent;
}

}  // namespace server
