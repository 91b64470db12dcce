/*
 * Steps a number toward its target on a 0.02 s timer, copying each value to the label and the bar.
 * setValue works out the step and starts the timer, tick advances, and finish stops both timer and
 * pulse on arrival. A setValue during a roll carries on from the number reached.
 */
#include "pub/NumberScroll.h"

#include <limits>

#include "data/rules/StringUtil.h"
#include "pub/SimpleX9ProcessBar.h"
#include "pub/StrokeLabel.h"
#include "units/AIUtil.h"

namespace {
constexpr float kTickSeconds = 0.02f;
constexpr int kPulseAction = 1;
constexpr int64_t kMaxStep = std::numeric_limits<int>::max();
}  // namespace

NumberScroll* NumberScroll::create(StrokeLabel* label, Node* icon, Layout layout, SimpleX9ProcessBar* bar,
                                   Callback onFinished) {
    auto* counter = make<NumberScroll>();
    counter->m_label = label;
    counter->m_icon = icon;
    counter->m_iconScale = icon ? icon->getScale() : 1;
    counter->m_bar = bar;
    counter->m_onFinished = std::move(onFinished);
    counter->m_current = StringUtil::toInt(label->getText());
    if (layout == Layout::FlushLeft) label->setPositionX(label->width() / 2 + 5);
    return counter;
}

void NumberScroll::setValue(int target, float seconds) {
    m_target = target;
    // The two may lie at the two ends of int.
    const int64_t distance = std::abs(int64_t{target} - m_current);
    const int64_t ticks = seconds > 0      ? static_cast<int>(seconds / kTickSeconds)
                          : distance < 100 ? distance / 2
                                           : distance;
    // Over 1 s there are 50 ticks, so a distance of 1000 goes in steps of 20. The lower bound of 1
    // keeps the number moving when the distance is smaller than the tick count.
    m_step = static_cast<int>(std::clamp<int64_t>(ticks > 0 ? distance / ticks : distance, 1, kMaxStep));
    if (m_icon && distance > 0 && !m_icon->hasAction(kPulseAction)) {
        m_icon->runAction(
            act::forever(act::sequence(act::scaleTo(0.1f, 0.8f * m_iconScale), act::scaleTo(0.1f, m_iconScale))),
            kPulseAction);
    }
    AIUtil::unregisterTimer(this);
    AIUtil::registerTimer(kTickSeconds, {this, &NumberScroll::tick});
}

void NumberScroll::tick() {
    // Cutting the remaining distance to one step, up or down, lands the last tick exactly on the
    // target: from 95 to 100 with a step of 20 it adds 5.
    m_current += static_cast<int>(std::clamp<int64_t>(int64_t{m_target} - m_current, -m_step, m_step));
    if (m_current == m_target) finish();
    if (m_label) m_label->setNumber(m_current);
    if (m_bar) m_bar->setValue(m_current, m_bar->getMaximum());
}

void NumberScroll::finish() {
    AIUtil::unregisterTimer(this);
    if (isRunning()) m_onFinished.post(this);
    if (!m_icon) return;
    m_icon->stopActionByTag(kPulseAction);
    m_icon->setScale(m_iconScale);
}
