/*
 * Decides whether a shield may be bought, looking the required town-hall level up in the constant
 * table on each call.
 */
#include "data/rules/Shields.h"

#include "data/tables/Infos.h"

namespace Shields {

Refusal refusal(int townHallLevel, int purchasesLeftToday) {
    if (townHallLevel < Shields::townHallLevel()) return Refusal::TownHall;
    return purchasesLeftToday <= 0 ? Refusal::NoneLeftToday : Refusal::None;
}

int townHallLevel() {
    return infos().vrlConst->getConstValue("protLevelLimit");
}

}  // namespace Shields
