/*
 * Offers selling as the only button, and none while away.
 */
#include "units/buildings/Decorations.h"

#include "ui/commands/BuildingCommands.h"

MenuButtons Decorations::genMenuBtns() {
    if (isAway()) return {};
    return {make<Sell>(m_aiId)};
}
