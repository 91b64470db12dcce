/*
 * Turns the touches of several fingers into orders and cancellations. beginPress() records what
 * lies under a finger in m_presses and may start a timer named after that finger. repeatPress()
 * and endPress() both act through actOn(), which leads to an order or to the removal of a queue
 * entry. A press and its timer must end together, and cancelPress() sees to that.
 */
#include "army/ArmTrain.h"
#include "army/QueueWindow.h"
#include "social/NewGuideTouchHandle.h"
#include "ui/Ui.h"
#include "units/buildings/TrainingBuilding.h"

namespace {

constexpr float kHoldSeconds = 0.2f;
constexpr float kPressedScale = 0.9f;

std::string holdTimer(int finger) {
    return fmt::format("hold {}", finger);
}

void letGo(Node* item) {
    if (!item) return;
    item->stopAllActions();
    item->setScale(1);
}

}  // namespace

std::optional<QueueWindow::Press> QueueWindow::pressAt(Vec2 location) const {
    for (int index = 0; index < std::ssize(m_offers); ++index) {
        // A gap in the offers has no button and is skipped; a locked unit's button counts as a
        // hit.
        Node* button = getChildByTag(index);
        if (button && button->containsWorldPoint(location)) return Press{button, index};
    }
    for (int position = 0; position < std::ssize(m_icons); ++position) {
        if (m_icons[position]->containsWorldPoint(location)) return Press{m_icons[position], position, true};
    }
    return std::nullopt;
}

void QueueWindow::beginPress(const Touch& touch) {
    NewGuideTouchHandle::removeAchivementGuiderView();
    MenuBase::onTouchBegan(touch);
    if (!isBound() || card() || !containsWorldPoint(touch.location)) return;
    if (m_trainer->getUpgradeFinishedTime() > 0) return ui::toast(tr(m_style.upgradingKey));
    // A touch that dismisses the box still works as a tap but cannot become a hold.
    const bool dismissedBox = removeJumpBox();
    const auto press = pressAt(touch.location);
    if (!press) return;

    ui::playClick();
    m_presses[touch.id] = *press;
    // Another finger may already be animating this item, so it is reset before the new animation.
    letGo(press->item.get());
    press->item->setScale(kPressedScale);
    press->item->runAction(act::sequence(act::delay(0.06f), act::scaleTo(0.01f, 1)));
    if (dismissedBox || (press->onQueue && !m_style.holdsQueueIcons)) return;
    schedule(holdTimer(touch.id), {.interval = m_style.repeatSeconds, .delay = kHoldSeconds},
             [this, finger = touch.id] { repeatPress(finger); });
}

void QueueWindow::repeatPress(int finger) {
    // at() throws for an unknown finger, so the timer must not outlive its entry.
    Press& press = m_presses.at(finger);
    if (!press.item.get() || !press.item->isRunning()) return cancelPress(finger);
    ui::playClick();
    // The first call only starts the pulse; acting begins one interval later.
    if (!std::exchange(press.repeating, true)) {
        // Acts on a copy, because the map entry may be erased while the action runs.
        press.item->runAction(act::forever(act::sequence(act::scaleTo(0.02f, kPressedScale), act::scaleTo(0.02f, 1))));
    } else if (!actOn(Press(press))) {
        cancelPress(finger);
    }
}

void QueueWindow::movePress(const Touch& touch) {
    const auto press = m_presses.find(touch.id);
    if (press == m_presses.end()) return;
    // By its box at rest, since it pulses.
    const Node* item = press->second.item.get();
    if (!item || !Rect(item->getPosition() - item->centre(), item->getContentSize())
                      .contains(convertToNodeSpace(touch.location))) {
        cancelPress(touch.id);
    }
}

void QueueWindow::endPress(const Touch& touch) {
    // Lifting the finger outside the item cancels the press, as does an item that is gone, so item
    // is not null below.
    movePress(touch);
    if (!m_presses.contains(touch.id)) return;
    const Press press = m_presses[touch.id];
    // Released before acting, since the action may open a dialog or rebuild the icons. The lift
    // acts once, after a hold too.
    cancelPress(touch.id);
    if (press.item->isRunning()) actOn(press);
}

// Ends the timer and the pulse but keeps the press, so lifting the finger can still act.
void QueueWindow::stopRepeating(int finger) {
    unschedule(holdTimer(finger));
    if (const auto press = m_presses.find(finger); press != m_presses.end()) letGo(press->second.item.get());
}

void QueueWindow::cancelPress(int finger) {
    stopRepeating(finger);
    m_presses.erase(finger);
}

bool QueueWindow::actOn(const Press& press) {
    if (!isBound()) return false;
    if (!press.onQueue) return handleSoldierTouch(press.index);
    handleTrainSoldierSubstract(press.index);
    return true;
}
