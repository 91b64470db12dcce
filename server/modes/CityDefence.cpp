// Attacks on the territory towns that a player holds, and the reports on them.
#include <algorithm>
#include <istream>

#include "data/rules/Territory.h"
#include "engine/base/Random.h"
#include "server/modes/Cities.h"
#include "server/modes/Teams.h"
#include "server/raid/Raids.h"
#include "server/session/AllFeatures.h"
#include "server/world/Call.h"
#include "server/world/Rows.h"

namespace server {
namespace {

// Either amount is only noted in the report, and reaches the holder when claim() is called for it.
constexpr int kStaminaForHolding = 10;
constexpr int kStaminaForLosing = 5;
// Behind walls and towers a garrison fights like so many times its number.
constexpr int kWallFactor = 3;

// Seen from the holder's side: a win is an attack that earned no stars. The resource is not kept
// in the report but looked up by the town's code, so the table must keep the codes of towns
// already lost.
_CityDefendData reportRecord(const Player& holder, const CityReport& report) {
    return {.id = report.id,
            .defenderId = holder.id,
            .attackerId = report.attackerId,
            .attackerName = report.attackerName,
            .cityId = report.cityId,
            .resourceType = cityRow(report.cityCode).resourceType,
            .cityCode = report.cityCode,
            .amountLost = report.amountLost,
            .amountGained = report.amountKept,
            .staminaReward = report.stamina,
            .win = report.stars == 0,
            .stars = report.stars,
            .troops = report.troops,
            .claimed = report.claimed,
            .time = report.time};
}

reply::CityReports reports(World&, Player& player) {
    reply::CityReports list;
    for (const CityReport& report : player.holdings.reports) list.items.push_back(reportRecord(player, report));
    return list;
}

void listReports(Call& call, const request::CityReports&) {
    call.replyState(Reply::CityReports);
}

void claim(Call& call, const request::ClaimCityReport& claimed) {
    for (CityReport& report : call.player.holdings.reports) {
        // The exchange marks the report and tells whether it was marked before, so a repeated
        // claim pays nothing. It must stay behind the id check, or other reports would be marked
        // without being paid. An unknown id changes nothing.
        if (report.id == claimed.uid && !std::exchange(report.claimed, true))
            changeStamina(call.player, report.stamina);
    }
}

const Player& rivalOf(World& world, const Player& holder) {
    // Only computer players qualify, and when none is found the call is refused, so callers need
    // not check for null.
    const Player* rival = pickRival(world, holder.townHallLevel(), [](const Player& other) { return other.computer; });
    require(rival, ErrorId::NoOpponent);
    return *rival;
}

void computerAttacks(World& world, Player& holder, const Player& rival, uint64_t cityId, bool wins, int moment) {
    std::string troops;
    // One entry for each hero. A hero of level 12 with 2 stars adds its code and then ",1,12,2;".
    for (const Hero& hero : rival.heroes) troops += fmt::format("{},1,{},{};", hero.code, hero.level, hero.star);
    sufferAttack(world, holder, rival, {cityId, wins ? engine::Random::between(1, 3) : 0, troops, moment});
}

void meetRivals(World& world, Player& holder) {
    if (!world.rivalsAttack) return;
    // A copy, since a lost town leaves the list.
    for (const City& city : std::vector(holder.holdings.cities)) {
        if (city.attackTime == 0 || city.attackTime > now()) continue;
        // Clears the kept town, not the copy, so that a town that holds out is not attacked again
        // on the next pass. The copy still has the time, which is passed on below. The town is
        // certain to be found, since a round gives up no town but its own.
        heldCity(holder, city.id)->attackTime = 0;
        const Player& rival = rivalOf(world, holder);
        // With a garrison of power 100 the rival must beat 300. A rival of power 300 manages that
        // when its random factor exceeds 1. An empty garrison counts 0 and falls to any rival with
        // some power.
        const bool wins = beats(powerOf(rival.heroes), kWallFactor * powerOf(garrisonOf(holder, city.id)));
        computerAttacks(world, holder, rival, city.id, wins, city.attackTime);
    }
}

// cityAttack ACCOUNT win|lose, on the first town, which is given to a player who has none.
std::string attackNow(World& world, Player& holder, std::istream& arguments) {
    constexpr int kSmallSilverTown = 101;
    std::string outcome;
    arguments >> outcome;
    if (holder.holdings.cities.empty()) occupy(holder, newCity(holder, kSmallSilverTown));
    // The outcome is the attacker's: "win" takes the town, and any other word lets the holder keep
    // it.
    computerAttacks(world, holder, rivalOf(world, holder), holder.holdings.cities.front().id, outcome == "win", now());
    return {};
}

}  // namespace

int sufferAttack(World& world, Player& holder, const Player& attacker, const CityAttack& attack) {
    const City* city = heldCity(holder, attack.cityId);
    // The town may have been collected or lost since the attacker found it. Then there is no
    // report and no loot.
    if (!city) return 0;
    const bool lost = attack.stars > 0;
    // Copies what it needs from the town now, because giveUp() below erases the entry.
    CityReport report{.id = holder.newId(),
                      .time = attack.moment,
                      .attackerId = attacker.id,
                      .attackerName = attacker.shownName(),
                      .troops = attack.troops.substr(0, kLongestTroopsText),
                      .cityId = city->id,
                      .cityCode = city->code,
                      .stars = attack.stars};
    report.stamina = lost ? kStaminaForLosing : kStaminaForHolding;
    if (lost) {
        const int resource = cityRow(city->code).resourceType;
        // Counts up to the moment of the attack, which for a computer's attack may be well before
        // now.
        const int produce = Territory::produce(recordOf(*city), attack.moment);
        // The attacker's share, rounded down. With a produce of 1000 and a factor of 20, 200 go to
        // the attacker and 800 are offered to the holder's tower.
        report.amountLost = produce * constant("robCityResFactor") / 100;
        // What the beacon tower had no room for is lost as well.
        report.amountKept = deliver(holder, resource, produce - report.amountLost);
        giveUp(holder, attack.cityId);
        // Follows giveUp(), so that the list sent no longer has the town.
        world.pushState(holder, Reply::Cities);
        world.push(holder, reply::CityLost{resource, report.amountKept});
    }
    // Stores a copy, so stamina and amounts must be filled in by now.
    fileReport(holder.holdings.reports, report);
    world.push(holder, reply::NewCityReport{reportRecord(holder, report)});
    return report.amountLost;
}

void addCityDefence(Features& features) {
    features.state(reports);
    features.on(listReports);
    features.on(claim);
    features.timePassed.add(meetRivals);
    features.commands["cityAttack"] = attackNow;
}

}  // namespace server
