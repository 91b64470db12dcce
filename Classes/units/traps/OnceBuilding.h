#pragma once

#include "data/tables/OnceBuildingsInfo.h"
#include "units/buildings/ContinuousBuilding.h"

// A trap: hidden in battle, and spent once it has been sprung.
class OnceBuilding : public ContinuousBuilding {
public:
    bool init(int code, int level, int size);

    int getAttackRange() const override { return m_trap.triggerRadius; }
    MenuButtons genMenuBtns() override;

protected:
    OncebuildingModelData m_trap;
};
