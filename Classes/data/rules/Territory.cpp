/*
 * Reckons what territory towns yield, how many a player may hold and which heroes are free for
 * them. `produce` and `stock` each reduce their case to a span of seconds for `grown`, and `loot`
 * takes a percentage of `stock`. The moment comes from the caller; no clock is read here.
 */
#include "data/rules/Territory.h"

#include <algorithm>

#include "data/rules/Const.h"
#include "data/tables/Infos.h"
#include "net/wire/TownRecords.h"
#include "net/wire/WarRecords.h"

namespace Territory {
namespace {

int grown(int townCode, int baseAmount, int seconds) {
    const _Territory* row = infos().vrlRobcity->getTerritory(townCode);
    if (!row) return 0;
    // A negative span counts as none, and fractions are dropped: a base of 100 at 50 an hour comes
    // to 175 after 5400 seconds.
    return std::max(0, static_cast<int>(baseAmount + std::max(0, seconds) / 3600.0 * row->resourcePerHour));
}

}  // namespace

int produce(const _CityData& town, int moment) {
    return grown(town.cityCode, town.baseAmount, std::min(moment, town.productionDeadline) - town.productionStart);
}

int stock(const _PenetrateData& town, int moment) {
    // While `held` is unset, no time counts and only the base amount lies there.
    return grown(town.cityCode, town.baseAmount, town.held ? moment - town.productionStart : 0);
}

int loot(const _PenetrateData& town, int moment) {
    const double percent = infos().vrlConst->getConstValue("robCityResFactor");
    return static_cast<int>(stock(town, moment) * percent / 100);
}

int townsAllowed(int beaconTowerLevel) {
    return infos().buildingsInfo->getBuildingModelData(Code::Fenghuotai, beaconTowerLevel).unitProduction;
}

bool hasRoom(int townsHeld, int beaconTowerLevel) {
    return townsHeld < townsAllowed(beaconTowerLevel);
}

bool mayTakeAnother(int townsHeld, int beaconTowerLevel) {
    return townsHeld == 0 || hasRoom(townsHeld, beaconTowerLevel);
}

bool leadsAttack(const _HeroDtoData& hero, int moment) {
    // Strict, unlike `mayGarrison`: a hero whose healing ends at 100 may join a garrison at 100
    // but lead only from 101.
    return hero.campId != 0 && hero.cityId == 0 && hero.healEndTime < moment;
}

bool hasLeader(const std::vector<_HeroDtoData>& heroes, int moment) {
    return std::ranges::any_of(heroes, [moment](const _HeroDtoData& hero) { return leadsAttack(hero, moment); });
}

bool mayGarrison(const _HeroDtoData& hero, int moment) {
    return hero.campId == 0 && hero.cityId == 0 && hero.healEndTime <= moment;
}

}  // namespace Territory
