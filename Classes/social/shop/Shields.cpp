#include "social/shop/Shields.h"

#include "data/Vars.h"
#include "data/rules/Conf.h"
#include "data/tables/Infos.h"
#include "net/Database.h"

namespace Shields {

Refusal refusal(int townHallLevel, int purchasesLeftToday) {
    if (townHallLevel < Shields::townHallLevel()) return Refusal::TownHall;
    return purchasesLeftToday <= 0 ? Refusal::NoneLeftToday : Refusal::None;
}

Refusal refusal() {
    return refusal(Vars::getInstance()->m_townHallLevel, playerDto().m_guardBuyCount);
}

int townHallLevel() {
    return infos().vrlConst->getConstValue("protLevelLimit");
}

std::string words(Refusal refusal) {
    switch (refusal) {
        case Refusal::TownHall: return tr("guardTime.unavailable.description", townHallLevel());
        case Refusal::NoneLeftToday: return tr("shop.avalibale.protect.limit");
        case Refusal::None: break;
    }
    return {};
}

}  // namespace Shields
