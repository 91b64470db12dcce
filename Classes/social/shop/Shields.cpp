/*
 * Applies the shield rule to the current player's town hall level and purchases, and turns its
 * result into text.
 */
#include "social/shop/Shields.h"

#include "data/Vars.h"
#include "data/rules/Conf.h"
#include "net/Database.h"

namespace Shields {

Refusal refusal() {
    return refusal(Vars::getInstance()->m_townHallLevel, playerDto().m_guardBuyCount);
}

std::string words(Refusal refusal) {
    switch (refusal) {
        case Refusal::TownHall: return tr("guardTime.unavailable.description", townHallLevel());
        case Refusal::NoneLeftToday: return tr("shop.avalibale.protect.limit");
        case Refusal::None: break;
    }
    // Reached for Refusal::None, so an empty string means that nothing stands in the way.
    return {};
}

}  // namespace Shields
