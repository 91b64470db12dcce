#pragma once

#include "data/tables/OnceBuildingsInfo.h"
#include "units/buildings/ContinuousBuilding.h"

// A trap: hidden in battle, and spent once it has been sprung. At peace it is shown and does nothing.
class OnceBuilding : public ContinuousBuilding {
public:
    bool init(int code, int level, int size);
    void update(float dt) override;

    const OncebuildingModelData& getTrapRow() const { return m_trap; }
    int getAttackRange() const override { return m_trap.triggerRadius; }
    MenuButtons genMenuBtns() override;

protected:
    // What the trap does once it is sprung and shown. It ends with afterFight.
    virtual void attackEffect() = 0;
    // Records the trap as spent and takes it off the map.
    void afterFight();
    // The enemies that it can reach within a distance of itself.
    std::vector<BaseAI*> enemiesWithin(int radius) const;
    // The course of an explosive: it swells, bursts and hurts those on the ground around it.
    void swellAndBurst(const Action& explosion);

    OncebuildingModelData m_trap;
    Weak<BaseAI> m_target;  // who sprang it
    Ref<Sprite> m_effectNode;

private:
    void boomAction(const Action& explosion);
    void hurtNearboby();

    int m_lastCheckTime = 0;
};
