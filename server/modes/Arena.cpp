// The arena's ladder: a challenger who beats a better-ranked player swaps ranks with them.
#include "data/rules/Arena.h"

#include <algorithm>
#include <istream>
#include <set>

#include "engine/base/Random.h"
#include "server/modes/Teams.h"
#include "server/raid/Raids.h"
#include "server/session/AllFeatures.h"
#include "server/world/Call.h"
#include "server/world/Rows.h"

namespace server {
namespace {

namespace Random = engine::Random;

constexpr int kCoolDown = 10 * kMinute;
constexpr int kOpponentsOffered = 3;
constexpr int kLongestFight = 4 * kMinute;

// Copies out the heroes that have a place in the line, in order of place. An empty result means
// that the player has no team.
std::vector<Hero> teamOf(const Player& player) {
    std::vector<Hero> team = player.heroes;
    std::erase_if(team, [](const Hero& hero) { return hero.linePosition == 0; });
    std::ranges::sort(team, {}, &Hero::linePosition);
    return team;
}

// Best first.
std::vector<const Player*> ladder(const World& world) {
    std::vector<const Player*> ranked;
    for (const auto& [id, player] : world.players()) {
        if (player.arena.rank > 0) ranked.push_back(&player);
    }
    std::ranges::sort(ranked, {}, [](const Player* player) { return player->arena.rank; });
    return ranked;
}

void enrol(World& world, Player& player) {
    // The new last place, free as long as the ranks run from 1 without gaps: with 57 ranked, the
    // newcomer gets 58. A player already ranked stays put.
    if (player.arena.rank == 0) player.arena.rank = static_cast<int>(ladder(world).size()) + 1;
}

// One from each of three bands above the player, nearest first. The top three meet one another and the fourth.
std::vector<const Player*> drawOpponents(const World& world, const Player& player) {
    std::vector<const Player*> others = ladder(world);
    std::erase_if(others, [&](const Player* other) { return other == &player || teamOf(*other).empty(); });
    const int above = static_cast<int>(
        std::ranges::count_if(others, [&](const Player* other) { return other->arena.rank < player.arena.rank; }));
    // Keeps the players above, or the best three when fewer than three are above, and then turns
    // the list so that the nearest comes first. For rank 1 that leaves ranks 4, 3 and 2, if all
    // have teams.
    others.resize(std::min<size_t>(others.size(), std::max(above, kOpponentsOffered)));
    std::ranges::reverse(others);
    // With 19 above, 19 / 3 is 6, cut to 4, so one is drawn from ranks 19 to 16, one from 15 to 12
    // and one from 11 to 8. A band is 1 or at most a third of those above, which keeps the index
    // inside the list.
    const int band = std::clamp(above / kOpponentsOffered, 1, 4);
    std::vector<const Player*> drawn;
    for (int first = 0; first < std::ssize(others) && std::ssize(drawn) < kOpponentsOffered; first += band) {
        drawn.push_back(others[first + Random::below(band)]);
    }
    return drawn;
}

void opponents(Call& call, const request::ArenaOpponents& skipsCoolDown) {
    ArenaStanding& arena = call.player.arena;
    if (skipsCoolDown.value == 1 && arena.coolDownEnd > now()) {
        payForTime(call.world, call.player, {.secondsLeft = arena.coolDownEnd - now()});
        arena.coolDownEnd = 0;
    }
    enrol(call.world, call.player);
    reply::ArenaOpponents offer{arena.rank};
    for (const Player* other : drawOpponents(call.world, call.player)) {
        // Cards from earlier draws stay valid until a challenge is accepted, so the list grows by
        // each new id once.
        if (std::ranges::count(arena.offered, other->id) == 0) arena.offered.push_back(other->id);
        const std::vector<Hero> team = teamOf(*other);
        offer.opponents.push_back(
            {other->id, other->shownName(), other->arena.rank, powerOf(team), other->townHallLevel(), recordsOf(team)});
    }
    call.reply(offer);
}

bool isFighting(const Player& player) {
    // A fight begins with its cool-down, ten minutes before that ends: with an end of 12:10 the
    // player counts as busy until 12:04. The limit frees a player whose result never came.
    return player.arena.opponentId != 0 && now() < player.arena.coolDownEnd - kCoolDown + kLongestFight;
}

int challengeStatus(const Player& player, const Player* opponent) {
    if (!opponent || opponent == &player || opponent->arena.rank == 0 || player.arena.rank == 0)
        return ChallengeStatus::NoSuchOpponent;
    if (teamOf(player).empty()) return ChallengeStatus::NoTeam;
    // The count and the cool-down are tested before the offered cards, because an accepted
    // challenge clears those: a second try then gets CoolingDown or NoChallengesLeft, not
    // NoSuchOpponent.
    if (player.arena.challengesToday >= Arena::kDailyChallenges) return ChallengeStatus::NoChallengesLeft;
    if (player.arena.coolDownEnd > now()) return ChallengeStatus::CoolingDown;
    // Only an opponent on one of the cards that the player was shown.
    if (std::ranges::count(player.arena.offered, opponent->id) == 0) return ChallengeStatus::NoSuchOpponent;
    return isFighting(*opponent) ? ChallengeStatus::OpponentBusy : ChallengeStatus::Accepted;
}

// A challenge counts from its start, so that leaving a fight saves nothing.
void challenge(Call& call, const request::StartArenaFight& opponent) {
    const int status = challengeStatus(call.player, call.world.find(opponent.playerId));
    if (status == ChallengeStatus::Accepted) {
        ArenaStanding& arena = call.player.arena;
        ++arena.challengesToday;
        arena.coolDownEnd = now() + kCoolDown;
        arena.opponentId = opponent.playerId;
        arena.offered.clear();
    }
    call.reply(reply::ArenaStatus{static_cast<int16_t>(status)});
}

_JJCDefendData reportRecord(const Player& defender, const ArenaReport& report) {
    return {.id = report.id,
            .defenderId = defender.id,
            .attackerId = report.attackerId,
            .attackerName = report.attackerName,
            .rankChange = report.placesLost,
            .win = report.held,
            .heroes = report.heroes,
            .time = report.time};
}

// Books a finished fight for both sides and files a report with a human defender. `moment` is the
// time the report bears, which for `meetRivals` may lie in the past.
void settle(World& world, Player& challenger, Player& defender, bool won, int moment) {
    ArenaReport report{defender.newId(), moment, challenger.id, challenger.shownName()};
    for (const Hero& hero : teamOf(challenger))
        report.heroes += fmt::format("{},{},{};", hero.code, hero.level, hero.star);
    report.held = !won;
    challenger.arena.wins += won;
    // Only a win over a better rank moves anyone: 12 beating 9 swaps the two, with 3 places lost,
    // while 9 beating 12 changes no rank.
    if (won && challenger.arena.rank > defender.arena.rank) {
        report.placesLost = challenger.arena.rank - defender.arena.rank;
        std::swap(challenger.arena.rank, defender.arena.rank);
    }
    if (defender.computer) return;
    fileReport(defender.arena.reports, report);
    world.push(defender, reply::NewArenaReport{reportRecord(defender, report)});
}

void endFight(Call& call, const request::EndArenaFight& result) {
    ArenaStanding& arena = call.player.arena;
    // A result for another opponent is dropped without a reply, and so is a repeated one, since
    // the id is cleared below.
    if (arena.opponentId == 0 || arena.opponentId != result.opponentId) return;
    settle(call.world, call.player, call.world.edit(result.opponentId), result.win != 0, now());
    arena.opponentId = 0;
    call.world.emit(call.player, {Event::ArenaFought});
}

// Ends the fight unsettled: ranks and wins stay, and so do the spent challenge and the cool-down.
void leaveFight(Call& call, const request::CancelArenaFight&) {
    call.player.arena.opponentId = 0;
}

void buyChallenges(Call& call, const request::ResetArena&) {
    ArenaStanding& arena = call.player.arena;
    // A page left open across midnight still offers yesterday's purchase, which then gives what the new day gave.
    const bool newDay = arena.challengesToday == 0 && arena.resetsToday == 0;
    require(Arena::isOutOfChallenges(arena.challengesToday) || newDay, ErrorId::NotForSale);
    // Priced by the resets before this one, so the day's first costs `resetPrice(0)`.
    spend(call.world, call.player, {ResourceType::Yuanbao, Arena::resetPrice(arena.resetsToday++)});
    arena.challengesToday = arena.coolDownEnd = 0;
}

// "id,position;" for the whole team.
void setLineUp(Call& call, const request::SetArenaLineUp& lineUp) {
    for (Hero& hero : call.player.heroes) hero.linePosition = 0;
    std::set<int64_t> taken;
    for (const auto& entry : parseEntries(lineUp.value, 2)) {
        const int64_t position = entry[1];
        if (position == 0) continue;
        Hero* hero = call.player.findHero(entry[0]);
        // The tests run left to right, so a place is marked as taken only for a hero that exists
        // and a position from 1 to `kTeamSize`. In "12,1;15,1;" the second entry fails, as place 1
        // is taken.
        require(hero && position > 0 && position <= Arena::kTeamSize && taken.insert(position).second,
                ErrorId::BadData);
        hero->linePosition = static_cast<int>(position);
    }
    require(!taken.empty(), ErrorId::BadData);
}

reply::ArenaReports reports(World&, Player& player) {
    reply::ArenaReports list;
    for (const ArenaReport& report : player.arena.reports) list.items.push_back(reportRecord(player, report));
    return list;
}

void listReports(Call& call, const request::ArenaReports&) {
    call.replyState(Reply::ArenaReports);
}

void fillRecord(World&, Player& player, PlayerDto& dto) {
    dto.m_competitionCount = player.arena.challengesToday;
    dto.m_competitionResetCount = player.arena.resetsToday;
    // The end time, not the time left; a cool-down already over goes out as 0.
    dto.m_competitionCD = player.arena.coolDownEnd > now() ? player.arena.coolDownEnd : 0;
}

void resetCounters(World&, Player& player) {
    // The cool-down is left alone: one begun at 23:55 still ends at 00:05.
    player.arena.challengesToday = player.arena.resetsToday = 0;
}

// One of the few computer players just below on the ladder, or null.
Player* rivalBelow(World& world, const Player& player) {
    // With the player at rank 10 and computer players at 11, 13, 14, 18 and 20, the draw is among
    // the first four.
    constexpr int kReach = 4;
    std::vector<const Player*> rivals = ladder(world);
    std::erase_if(rivals,
                  [&](const Player* other) { return !other->computer || other->arena.rank < player.arena.rank; });
    if (rivals.empty()) return nullptr;
    return &world.edit(rivals[Random::below(std::min<int>(kReach, rivals.size()))]->id);
}

void meetRivals(World& world, Player& player) {
    ArenaStanding& arena = player.arena;
    if (!world.rivalsAttack || player.computer || arena.rank == 0 || now() < arena.nextRivalTime) return;
    // The first pass finds 0 and only sets a time. Later the old due time becomes the report's,
    // and the next is counted from now, so a long gap brings one attack and not one for each
    // missed turn.
    const int moment = std::exchange(arena.nextRivalTime, now() + Random::between(3 * kHour, 12 * kHour));
    Player* rival = moment != 0 ? rivalBelow(world, player) : nullptr;
    if (rival) settle(world, *rival, player, beats(powerOf(teamOf(*rival)), powerOf(teamOf(player))), moment);
}

// arenaAttack ACCOUNT win|lose
std::string attackNow(World& world, Player& player, std::istream& arguments) {
    std::string outcome;
    // The outcome is the rival's; anything but "win", or nothing at all, counts as the rival's
    // loss.
    arguments >> outcome;
    enrol(world, player);
    Player* rival = rivalBelow(world, player);
    if (!rival) rival = &world.edit(world.findByAccount("computer1")->id);
    settle(world, *rival, player, outcome == "win", now());
    return {};
}

// Everyone fields the heroes they have, and the strongest team starts at the top.
void seedLadder(World& world, Player&) {
    std::vector<Player*> players;
    for (const auto& [id, known] : world.players()) {
        Player& player = world.edit(id);
        for (int i = 0; i < std::min<int>(Arena::kTeamSize, player.heroes.size()); ++i)
            player.heroes[i].linePosition = i + 1;
        if (!player.heroes.empty()) players.push_back(&player);
    }
    // Negated power puts the strongest first, and the id settles ties, so that equal teams have a
    // fixed order.
    std::ranges::sort(players, {},
                      [](const Player* player) { return std::pair(-powerOf(teamOf(*player)), player->id); });
    for (int rank = 0; Player * player : players) {
        player->arena.rank = ++rank;
        // Of 10 players the first gets 27 wins and the last 0, each plus a small random extra.
        player->arena.wins = 3 * (static_cast<int>(players.size()) - rank) + Random::below(12);
    }
}

}  // namespace

// The functions above are private to this file, so requests and events reach them only through
// what is registered here.
void addArena(Features& features) {
    features.on(opponents);
    features.on(challenge);
    features.on(endFight);
    features.on(leaveFight);
    features.on(buyChallenges);
    features.on(setLineUp);
    features.on(listReports);
    features.state(reports);
    features.playerRecord.add(fillRecord);
    features.newDay.add(resetCounters);
    features.timePassed.add(meetRivals);
    features.veteranSeeded.add(seedLadder);
    features.commands["arenaAttack"] = attackNow;
}

}  // namespace server
