/*
 * Fires the button's callback from a timer while the touch lasts, with m_fired telling the release
 * whether the timer has already called.
 */
#include "pub/ContinuousControlButton.h"

bool ContinuousControlButton::onTouchBegan(const Touch& touch) {
    if (!SimpleButton::onTouchBegan(touch)) return false;
    m_fired = false;
    schedule(&ContinuousControlButton::fire, m_interval);
    return true;
}

void ContinuousControlButton::onTouchEnded(const Touch& touch) {
    unschedule(&ContinuousControlButton::fire);
    // A press released before the first interval gets its one call here.
    if (!m_fired) fire();
    SimpleButton::onTouchEnded(touch);
}

void ContinuousControlButton::onTouchCancelled(const Touch& touch) {
    unschedule(&ContinuousControlButton::fire);
    SimpleButton::onTouchCancelled(touch);
}

void ContinuousControlButton::fire() {
    m_fired = true;
    m_callback(this);
}
