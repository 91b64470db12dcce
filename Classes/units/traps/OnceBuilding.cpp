#include "units/traps/OnceBuilding.h"

#include "data/tables/Infos.h"
#include "ui/commands/BuildingCommands.h"

bool OnceBuilding::init(int code, int level, int size) {
    m_trap = infos().onceBuildingsInfo->getOnceBuildingModelData(code, level);
    // PENDING: raid
    return ContinuousBuilding::init(code, level, size);
}

MenuButtons OnceBuilding::genMenuBtns() {
    if (isVisiting()) return {};
    return {make<Sell>(m_aiId)};
}
