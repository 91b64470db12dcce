/*
 * Keeps a tower's guards in step with the building: they are hidden while it is moved or built,
 * replaced when it is upgraded, and destroyed with it. Subclasses create them in ini through
 * addGuard.
 */
#include "units/towers/GuardTower.h"

#include "units/AIFactory.h"
#include "units/BuildingOptUI.h"
#include "units/soldiers/SoldierBase.h"

void GuardTower::addGuard(int code, int level, int guardCount, Vec2 position, int z) {
    SoldierBase* guard = AIFactory::getInstance()->createSoldier(code, level, Side::Defender);
    // A tower damage of 30 with three guards gives each 10; guardCount must not be zero.
    guard->standGuard(m_model.attackRange, m_model.damagePerHit / guardCount);
    m_guards.emplace_back(place(guard, {.at = position, .z = z}));
}

void GuardTower::showGuards(bool shown) {
    for (SoldierBase* guard : m_guards) guard->setVisible(shown && m_level > 0);
}

void GuardTower::destroyGuards() {
    // The member is emptied before the first guard is destroyed, so a repeated call finds nothing
    // to do.
    for (SoldierBase* guard : std::exchange(m_guards, {})) guard->destroy();
}

void GuardTower::destroy() {
    destroyGuards();
    Building::destroy();
}

void GuardTower::setMeVisible(bool visible) {
    Building::setMeVisible(visible);
    showGuards(visible);
}

void GuardTower::onTouchMoved(const Touch& touch) {
    Building::onTouchMoved(touch);
    if (m_optUI->isVisible()) showGuards(false);
}

void GuardTower::touchEnded(const Touch* touch) {
    Building::touchEnded(touch);
    showGuards(!getCountdown());
}

void GuardTower::underConstruction() {
    Building::underConstruction();
    showGuards(false);
    for (SoldierBase* guard : m_guards) guard->unscheduleUpdate();
}

// The guards return when the work is cancelled.
void GuardTower::setUpgradeFinishedTime(int seconds) {
    Building::setUpgradeFinishedTime(seconds);
    if (seconds > 0) return;
    showGuards(true);
    for (SoldierBase* guard : m_guards) guard->scheduleUpdate();
}

void GuardTower::updateOK(Node* sender) {
    Building::updateOK(sender);
    // The old guards must go before ini adds the new ones, or both sets would stand on the tower.
    destroyGuards();
    ini();
}
