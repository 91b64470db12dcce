/*
 * Mans the tower with a single guard, whose level comes from the data row for the tower's own
 * level.
 */
#include "units/towers/UniverseTower.h"

#include "data/tables/Infos.h"

bool UniverseTower::init(int level) {
    if (!Building::init(Code::UniverseTower, level, 3)) return false;
    ini();
    return true;
}

void UniverseTower::ini() {
    // Level 0 uses the row of level 1.
    const towerGuyModelData& row = infos().towerGuyInfo->getTowerGuyModelData(m_code, std::max(m_level, 1));
    addGuard(Code::Taoist, row.guyLv, 1, {4, 78}, 1002);
    showGuards(true);
}
