/*
 * Sells the first level of a unit from a box in a training window. The box hides during payment
 * but stays a child, as the payment's callback is its own. Recording and reporting follow, then
 * the animation, whose end refreshes the window.
 */
#include "army/PveQuickJumpBox.h"

#include "army/QueueWindow.h"
#include "data/rules/Const.h"
#include "data/rules/Research.h"
#include "scene/TopLayer.h"
#include "ui/ResourceUsingForm.h"
#include "ui/Ui.h"
#include "units/buildings/TrainingBuilding.h"

bool PveQuickJumpBox::init(int index, int code, bool below) {
    m_index = index;
    m_code = code;
    return UnlockBox::init(code, Research::kFirstLevel, below, {this, &PveQuickJumpBox::buy});
}

void PveQuickJumpBox::buy() {
    setVisible(false);
    const auto [resource, amount] = unitRow(m_code, Research::kFirstLevel).unlock;
    // Once paid for, no touch may take the box away before its callback.
    if (ResourceUsingForm::getInstance()->useResource(resource, amount, {this, &PveQuickJumpBox::doBuy})) {
        ui::lockScreen(true);
    }
}

void PveQuickJumpBox::doBuy() {
    const UnitRow row = unitRow(m_code, Research::kFirstLevel);
    recordUnlock(m_code, Research::kFirstLevel);
    ArmyWindow::reportPurchase("yuanbao.unlockSoldierEtc", row.unlock.amount);
    TrainingBuilding::addFightingPower(row.combatPower);
    // The purchase is recorded and reported by now, so a box without a window misses just the
    // animation.
    if (Node* window = getParent()) {
        animate4Free(window, window->getChildByTag(m_index), m_code, {this, &PveQuickJumpBox::animateCallBack});
    }
}

void PveQuickJumpBox::animateCallBack() {
    // The parent is used before the removal, which comes last because it may destroy this box.
    static_cast<QueueWindow*>(getParent())->initSoldierUI();
    if (Const::isSpellBullet(m_code)) TopLayer::get()->showNewBuildingShowLayer(m_code);
    removeFromParent();
}
