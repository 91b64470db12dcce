// Holding territory towns: their maps, garrisons and produce.
#include "server/modes/Cities.h"

#include <algorithm>
#include <istream>

#include "data/rules/Const.h"
#include "data/rules/Storage.h"
#include "data/rules/Territory.h"
#include "data/tables/Infos.h"
#include "engine/base/Random.h"
#include "server/session/AllFeatures.h"
#include "server/town/Layout.h"
#include "server/town/Town.h"
#include "server/world/Call.h"
#include "server/world/Rows.h"

namespace server {
namespace {

namespace Random = engine::Random;

// mapOf() works out each map afresh, so another value here also changes the towns already held.
constexpr int kBuiltPercent = 55;
constexpr int kAttackedPercent = 40;
// Per kind of pill. deliver() drops what goes beyond it.
constexpr int kMaxPills = 999;

// A crossbow's ammunition has no place in the message.
bool belongsInCity(int code) {
    if (code == Code::TownHall || code == Code::SilverStorage || code == Code::FoodStorage) return true;
    return Const::inRange(code, 11000, 11999) && !wire::carriesAmmunition(code);
}

reply::Cities cities(World&, Player& player) {
    reply::Cities list;
    for (const City& city : player.holdings.cities) list.items.push_back(recordOf(city));
    return list;
}

void garrison(Call& call, const request::CityGarrison& town) {
    call.ifRefused(reply::CityGarrison{});
    const City* city = heldCity(call.player, town.uid);
    require(city, ErrorId::NoOpponent);
    call.reply(reply::CityGarrison{recordsOf(mapOf(*city)), recordsOf(garrisonOf(call.player, town.uid))});
}

// Here and in collect(), the town may have fallen while the request was on its way.
void station(Call& call, const request::PutCityHero& order) {
    const City* city = heldCity(call.player, order.cityId);
    if (!city) return;
    Hero* hero = call.player.findHero(order.heroId);
    const auto isTheCamp = [&](const Building& building) {
        return building.id == order.campId && building.code == Code::HeroCamp;
    };
    // Camp 0 takes the hero out of its camp, so the map is worked out only when a camp is named.
    require(hero && (order.campId == 0 || std::ranges::any_of(mapOf(*city), isTheCamp)), ErrorId::BadData);
    // The client offers only a healed hero from no camp, and the one already there, which it takes out.
    const bool alreadyThere = hero->cityId == city->id && hero->campId == order.campId;
    require(order.campId == 0 || alreadyThere || Territory::mayGarrison(recordOf(*hero), now() + kClockSlack),
            ErrorId::BadData);
    // Empties the camp before the hero moves in, so that a camp never holds two. A hero already
    // there is cleared here too and put back below, which is why alreadyThere is settled first.
    for (Hero& other : call.player.heroes) {
        if (other.cityId == city->id && other.campId == order.campId) other.cityId = other.campId = 0;
    }
    hero->campId = order.campId;
    // A hero with a camp but no town stands in a home camp, and heroLevelOf() counts on that. So
    // the town must go to 0 together with the camp.
    hero->cityId = order.campId != 0 ? city->id : 0;
}

void collect(Call& call, const request::CollectCity& town) {
    const City* city = heldCity(call.player, town.uid);
    if (!city) return;
    // Must come before giveUp(), which erases the entry that city points to. What deliver() has no
    // room for is lost, as the town goes either way.
    deliver(call.player, cityRow(city->code).resourceType, Territory::produce(recordOf(*city), now()));
    giveUp(call.player, town.uid);
}

void harvest(Call& call, const request::HarvestBeacon&) {
    Building* tower = call.player.firstBuilding(Code::Fenghuotai);
    require(tower, ErrorId::BadBuildingId);
    for (const int resource : {ResourceType::Silver, ResourceType::Food}) {
        int& stored = resource == ResourceType::Silver ? tower->silver : tower->food;
        // What does not fit stays in the tower. With 500 in the tower, a capacity of 1000 and a
        // stock of 800, 200 move and 300 remain. A full stock gives 0 or less and is skipped.
        const int moved = std::min(stored, capacity(call.player, resource) - stock(call.player, resource));
        if (moved <= 0) continue;
        stored -= moved;
        gain(call.player, resource, moved);
    }
}

// giveCity ACCOUNT CODE
std::string giveCity(World&, Player& player, std::istream& arguments) {
    // Text that is no number leaves 0, which cityRow() refuses unless the table has such a town.
    // The tower's limit on towns is not checked here.
    int code = 0;
    arguments >> code;
    occupy(player, newCity(player, code));
    return std::to_string(player.holdings.cities.back().id);
}

}  // namespace

const _Territory& cityRow(int code) {
    const _Territory* row = infos().vrlRobcity->getTerritory(code);
    require(row, ErrorId::BadData);
    return *row;
}

int heroLevelOf(const Player& player) {
    int sum = 0, count = 0;
    for (const Hero& hero : player.heroes) {
        // Leaves out heroes without a camp and those garrisoning a town. Levels 20, 25 and 31 give
        // 76 / 3 = 25, and with nobody at home the result is 0.
        if (hero.campId == 0 || hero.cityId != 0) continue;
        sum += hero.level;
        ++count;
    }
    return sum / std::max(count, 1);
}

City newCity(Player& finder, int code) {
    // A mean hero level of 47 gives 4, also for a player whose town hall is at 6. The lower of the
    // two counts, but no town is below 2.
    const int level = std::min(heroLevelOf(finder) / kHeroLevelsPerTownHall, finder.townHallLevel());
    return {.id = finder.newId(), .code = cityRow(code).id, .townHallLevel = std::max(2, level)};
}

// Depends only on the town's id, code and size and on the tables, so each call gives the same map
// with the same ids. Stationed heroes keep a camp's id, and would lose their place if anything
// random came in here.
std::vector<Building> mapOf(const City& city) {
    constexpr uint64_t kCityBuilding = uint64_t{1} << 62;
    // Leaves 1024 ids to a town before they run into those of the next. Town 5 numbers its
    // buildings from 2^62 + 5120.
    constexpr int kSerialBits = 10;
    std::vector<BuildingStock> stock = typicalBuildings(city.townHallLevel, kBuiltPercent);
    std::erase_if(stock, [](const BuildingStock& kind) { return !belongsInCity(kind.code); });
    // Added after the filter, which is not made to let camps through, and before the layout, which
    // has to find them a place. There is at least one camp, even where the row names no heroes.
    stock.push_back({Code::HeroCamp, 1, std::max(1, cityRow(city.code).heroNum)});
    std::vector<Building> map = layOutTown(stock, city.id);
    // false sorts before true, so the camps lead and take the lowest ids. Sorting by place makes
    // the ids independent of the order in which the layout lists the buildings. drawGuards() stops
    // at the first building that is no camp.
    std::ranges::sort(map, {}, [](const Building& building) {
        return std::tuple(building.code != Code::HeroCamp, building.column, building.row);
    });
    for (uint64_t id = kCityBuilding | city.id << kSerialBits; Building & building : map) building.id = id++;
    return map;
}

// The deadline is not stored but follows from the table's period, so a changed period also moves
// it for towns already held.
_CityData recordOf(const City& city) {
    return {city.id, city.code, city.baseAmount, city.productionStart,
            city.productionStart + cityRow(city.code).resourceTotalTime};
}

bool mayTakeAnother(const Player& player) {
    // Only a beacon tower opens the territory pages. The client's map shows one under its first construction at its
    // first level.
    const Building* tower = player.firstBuilding(Code::Fenghuotai);
    return tower &&
           Territory::mayTakeAnother(static_cast<int>(player.holdings.cities.size()), std::max(tower->level, 1));
}

City* heldCity(Player& player, uint64_t cityId) {
    // The pointer leads into the player's list, so it must not be used after occupy() or giveUp()
    // has changed that list.
    const auto found = std::ranges::find(player.holdings.cities, cityId, &City::id);
    return found == player.holdings.cities.end() ? nullptr : &*found;
}

std::vector<Hero> garrisonOf(const Player& holder, uint64_t cityId) {
    std::vector<Hero> heroes = holder.heroes;
    // Works on a copy, so changes to the result do not reach the holder's heroes. Id 0 would
    // select the heroes that are in no town.
    std::erase_if(heroes, [cityId](const Hero& hero) { return hero.cityId != cityId; });
    return heroes;
}

void occupy(Player& player, City city) {
    city.baseAmount = 0;
    city.productionStart = now();
    const int period = cityRow(city.code).resourceTotalTime;
    // 0 means that no computer player will come. Otherwise, with a period of 8 hours, the attack
    // falls 2 to 8 hours from now. meetRivals() acts on it.
    city.attackTime = Random::below(100) < kAttackedPercent ? now() + Random::between(period / 4, period) : 0;
    player.holdings.cities.push_back(city);
}

void giveUp(Player& player, uint64_t cityId) {
    for (Hero& hero : player.heroes) {
        // Needs a real town's id: heroes at home carry town 0, and passing 0 would turn them all
        // out of their camps.
        if (hero.cityId == cityId) hero.cityId = hero.campId = 0;
    }
    std::erase_if(player.holdings.cities, [cityId](const City& city) { return city.id == cityId; });
}

int deliver(Player& player, int resource, int amount) {
    Building* tower = player.firstBuilding(Code::Fenghuotai);
    if (resource == ResourceType::Yuanbao) {
        gain(player, resource, amount);
        return amount;
    }
    if (Const::isJingYanDan(resource)) {
        int& held = player.items[resource];
        const int before = held;
        // Holding 990 and receiving 20 leaves 999, and 9 is answered.
        held = std::min(kMaxPills, held + amount);
        return std::max(held - before, 0);
    }
    // Without a tower, silver and food have nowhere to go, so nothing is kept. The same holds for
    // any other kind of resource.
    if (!tower || (resource != ResourceType::Silver && resource != ResourceType::Food)) return 0;
    const bool silver = resource == ResourceType::Silver;
    int& held = silver ? tower->silver : tower->food;
    const int kept = Storage::keeps(amount, held, silver ? rowOf(*tower).maxStoredGold : rowOf(*tower).maxStoredFood);
    held += kept;
    return kept;
}

void addCities(Features& features) {
    features.state(cities);
    features.on(garrison);
    features.on(station);
    features.on(collect);
    features.on(harvest);
    features.commands["giveCity"] = giveCity;
}

}  // namespace server
