#include "data/rules/Territory.h"

#include <algorithm>

#include "data/tables/Infos.h"
#include "net/wire/WarRecords.h"

namespace Territory {
namespace {

int grown(int townCode, int baseAmount, int seconds) {
    const _Territory* row = infos().vrlRobcity->getTerritory(townCode);
    if (!row) return 0;
    return std::max(0, static_cast<int>(baseAmount + std::max(0, seconds) / 3600.0 * row->resourcePerHour));
}

}  // namespace

int produce(const _CityData& town, int moment) {
    return grown(town.cityCode, town.baseAmount, std::min(moment, town.productionDeadline) - town.productionStart);
}

int stock(const _PenetrateData& town, int moment) {
    return grown(town.cityCode, town.baseAmount, town.held ? moment - town.productionStart : 0);
}

int loot(const _PenetrateData& town, int moment) {
    const double percent = infos().vrlConst->getConstValue("robCityResFactor");
    return static_cast<int>(stock(town, moment) * percent / 100);
}

}  // namespace Territory
