// Finding a territory town and taking it.
#include <algorithm>

#include "data/rules/Const.h"
#include "data/rules/Territory.h"
#include "data/tables/Infos.h"
#include "engine/base/Random.h"
#include "server/army/Army.h"
#include "server/modes/Cities.h"
#include "server/raid/Raids.h"
#include "server/session/AllFeatures.h"
#include "server/town/Town.h"
#include "server/world/Call.h"
#include "server/world/Rows.h"

namespace server {
namespace {

namespace Random = engine::Random;

// A paid search starts this wait anew as well.
constexpr int kFreeSearchInterval = 2 * kMinute;
constexpr int kHeldPercent = 40;

template <class T>
const T& anyOf(const std::vector<T>& choices) {
    // The choices must not be empty, which callers have to make sure of.
    return choices.at(Random::below(static_cast<int>(choices.size())));
}

// The largest size whose weakest guards the player's heroes can face.
int sizeFor(const Player& player) {
    // Stays 1 when no row suits, so the table needs a town of level 1 for drawCode() to choose
    // from.
    int size = 1;
    for (const auto& [code, row] : infos().vrlRobcity->rows()) {
        // Not every row need be reachable in order: the highest level among those that suit wins.
        if (row.heroMinLevel <= heroLevelOf(player)) size = std::max(size, row.level);
    }
    return size;
}

int drawCode(int size) {
    std::vector<int> codes;
    for (const auto& [code, row] : infos().vrlRobcity->rows()) {
        if (row.level == size) codes.push_back(code);
    }
    return anyOf(codes);
}

// A town of the right size that another player holds and that still produces.
bool findPlayersCity(const World& world, Player& finder) {
    std::vector<std::pair<int, City>> held;
    for (const auto& [id, other] : world.players()) {
        for (const City& city : other.holdings.cities) {
            // A town whose production has ended is not offered.
            const bool suits = cityRow(city.code).level == sizeFor(finder) && recordOf(city).productionDeadline > now();
            if (id != finder.id && suits) held.emplace_back(id, city);
        }
    }
    if (held.empty()) return false;
    // The found town is a copy that keeps the holder's id for it, and endFight() uses that id to
    // reach the original. Nothing changes for the holder until then.
    std::tie(finder.holdings.holderId, finder.holdings.found) = anyOf(held);
    return true;
}

// Computer players keep no towns: theirs come into being when they are found.
void findCity(World& world, Player& finder) {
    // Drawn once for both kinds of holder: when no player's town suits, a computer player is
    // sought instead, and if there is none either, the town is free.
    const bool held = Random::below(100) < kHeldPercent;
    if (held && findPlayersCity(world, finder)) return;
    City city = newCity(finder, drawCode(sizeFor(finder)));
    const _Territory& row = cityRow(city.code);
    const Player* holder =
        held ? pickRival(world, finder.townHallLevel(), [](const Player& other) { return other.computer; }) : nullptr;
    // A free town offers two hours' produce at once and starts producing now. A computer's town
    // has been at it for a third to three quarters of its period: with 12 hours, for 4 to 9, so it
    // is still producing.
    city.baseAmount = holder ? 0 : 2 * row.resourcePerHour;
    city.productionStart =
        holder ? now() - Random::between(row.resourceTotalTime / 3, row.resourceTotalTime * 3 / 4) : now();
    finder.holdings.found = city;
    finder.holdings.holderId = holder ? holder->id : 0;
}

// Within the table's limits, and the weaker the smaller the town.
std::vector<Hero> drawGuards(const City& city, const std::vector<Building>& map) {
    const _Territory& row = cityRow(city.code);
    std::vector<int> codes;
    for (const auto& [code, hero] : infos().heroInfo->getAllBaseHeroModelData()) {
        // A town of level 2 draws only heroes of quality 2 or lower.
        if (Const::isHero(code) && !Const::isMaterial(code) && hero.quality <= row.level) codes.push_back(code);
    }
    std::vector<Hero> guards;
    for (const Building& camp : map) {
        // mapOf() puts the camps first, so the first other building ends them. With fewer heroes
        // to draw from than camps, the last camps stay empty.
        if (camp.code != Code::HeroCamp || codes.empty()) break;
        guards.push_back({.id = ~camp.id >> 1,
                          .code = anyOf(codes),
                          .level = std::clamp((city.townHallLevel - 1) * kHeroLevelsPerTownHall - Random::below(8),
                                              row.heroMinLevel, row.heroMaxLevel),
                          .star = std::clamp(1 + city.townHallLevel / 4, row.heroMinStar, row.heroMaxStar),
                          .skillLevel = row.level,
                          .campId = camp.id});
        // Keeps the same hero from guarding two camps.
        std::erase(codes, guards.back().code);
    }
    return guards;
}

// Without the map and its guards.
_PenetrateData foundRecord(const World& world, const Holdings& holdings) {
    const _CityData city = recordOf(holdings.found);
    const Player* holder = world.find(holdings.holderId);
    return {.cityId = city.cityId,
            .cityCode = city.cityCode,
            .held = holder != nullptr,
            .ownerId = holdings.holderId,
            .ownerName = holder ? holder->shownName() : "",
            .baseAmount = city.baseAmount,
            .productionStart = city.productionStart,
            .productionDeadline = city.productionDeadline};
}

void search(Call& call, const request::SearchCity&) {
    call.ifRefused(reply::CityFound{});
    Holdings& holdings = call.player.holdings;
    // Comes before the payment, so a player without room for a town is not charged.
    require(mayTakeAnother(call.player), ErrorId::NoSpace);
    if (now() < holdings.freeSearchTime)
        spend(call.world, call.player, {ResourceType::Yuanbao, constant("searchCityCost")});
    holdings.freeSearchTime = now() + kFreeSearchInterval;
    holdings.foundTime = now();
    // A new search replaces the found town, so a fight still under way against the old one no
    // longer counts.
    holdings.attacking = false;
    findCity(call.world, call.player);

    // The same map goes to the client and to drawGuards(), so the guards' camps are among the
    // buildings sent.
    const std::vector<Building> map = mapOf(holdings.found);
    const Player* holder = call.world.find(holdings.holderId);
    _PenetrateData town = foundRecord(call.world, holdings);
    town.buildings = recordsOf(map);
    // Another player's town shows the heroes stationed there. For the rest, guards are drawn for
    // this reply and not kept.
    town.heroes =
        recordsOf(holder && !holder->computer ? garrisonOf(*holder, town.cityId) : drawGuards(holdings.found, map));
    call.reply(reply::CityFound{town});
}

void startFight(Call& call, const request::StartCityFight& town) {
    Holdings& holdings = call.player.holdings;
    // endFight() leaves an empty town with id 0 behind, which a request for town 0 would otherwise
    // match.
    require(town.uid != 0 && holdings.found.id == town.uid, ErrorId::NoOpponent);
    // The client counts the town's ready time from the search's reply, on a clock of its own.
    require(now() <= holdings.foundTime + Territory::kReadySeconds + kClockSlack, ErrorId::NoOpponent);
    require(Territory::hasLeader(recordsOf(call.player.heroes), now() + kClockSlack), ErrorId::BadData);
    requireStamina(call.player, Territory::kLeastStamina);
    // Paid at the start, so a fight that is never ended costs stamina too.
    changeStamina(call.player, -constant("powerCostPerFight"));
    holdings.attacking = true;
}

void endFight(Call& call, const request::EndCityFight& result) {
    Holdings& holdings = call.player.holdings;
    // Clears the mark even when the town's id does not match, so each start allows one result at
    // most.
    if (!std::exchange(holdings.attacking, false) || holdings.found.id != result.cityId) return;
    for (const auto& entry : parseEntries(result.troopsUsed, 2)) {
        const int code = static_cast<int>(entry[0]);
        // Spells are the only kind taken from the player here; other entries are passed over.
        if (Const::whatCode(code) == CodeKind::Spell) loseTroops(call.player, code, static_cast<int>(entry[1]));
    }
    // A reported win counts at least 1 star and at most 3, and a defeat always 0, whatever number
    // was sent.
    const int stars = result.win ? std::clamp(result.stars, 1, 3) : 0;
    int loot = Territory::loot(foundRecord(call.world, holdings), now());
    if (const Player* holder = call.world.find(holdings.holderId); holder && !holder->computer) {
        // Called after a failed attack too, since the holder gets a report either way. The loot is
        // then what the holder really lost, which is 0 if the town was no longer theirs.
        loot = sufferAttack(call.world, call.world.edit(holder->id), call.player,
                            {result.cityId, stars, result.troopsUsed, now()});
    }
    if (stars == 0) return;
    require(mayTakeAnother(call.player), ErrorId::NoSpace);
    // Empties the found town, so it can be taken only once. The loot above had to be worked out
    // before this.
    City city = std::exchange(holdings.found, {});
    // Its holder may have lost it to a third player meanwhile, who keeps it under the old id.
    const bool takenByAnother = std::ranges::any_of(call.world.players(), [&](const auto& entry) {
        return std::ranges::count(entry.second.holdings.cities, city.id, &City::id) > 0;
    });
    // The map follows from the id, so the town also gets a new layout and new camp ids.
    if (takenByAnother) city.id = call.player.newId();
    // The client names the amount, but gets no more than the loot: 800 claimed against a loot of
    // 500 gives 500.
    deliver(call.player, cityRow(city.code).resourceType, std::clamp(result.amount, 0, loot));
    occupy(call.player, city);
    call.world.emit(call.player, {Event::CityTaken, city.code});
}

void fillRecord(World&, Player& player, PlayerDto& dto) {
    dto.m_citySearchPeriod = kFreeSearchInterval;
    dto.m_citySearchDeadline = player.holdings.freeSearchTime;
}

}  // namespace

void addCitySearch(Features& features) {
    features.on(search);
    features.on(startFight);
    features.on(endFight);
    features.playerRecord.add(fillRecord);
}

}  // namespace server
