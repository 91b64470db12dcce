#pragma once

#include "units/Building.h"

class SoldierBase;

// A tower that does not shoot itself, but carries soldiers who fight from its top and fall with it.
class GuardTower : public Building {
public:
    const std::vector<Ref<SoldierBase>>& getGuards() const { return m_guards; }

    void destroy() override;
    void setMeVisible(bool visible) override;
    void onTouchMoved(const Touch& touch) override;
    void touchEnded(const Touch* touch) override;
    void underConstruction() override;
    void setUpgradeFinishedTime(int seconds) override;
    void updateOK(Node* sender) override;
    void showAsSite() override { showGuards(false); }

protected:
    // Adds the guards of the present level.
    virtual void ini() = 0;
    // The guards share the tower's damage.
    void addGuard(int code, int level, int guardCount, Vec2 position, int z);
    void showGuards(bool shown);

private:
    void destroyGuards();

    std::vector<Ref<SoldierBase>> m_guards;
};
