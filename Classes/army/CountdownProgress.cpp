/*
 * Shows elapsed time as a bar that an action moves smoothly to full, with an optional label at its
 * top edge. Both factories first run init, which fixes the end in server seconds and starts the
 * bar. With text, create also schedules a tick each second that sets bar and label afresh from the
 * clock, while createWithText leaves further updates to the owner.
 */
#include "army/CountdownProgress.h"

#include <algorithm>

#include "data/rules/StringUtil.h"
#include "pub/StrokeLabel.h"

namespace {

constexpr int kBackgroundTag = 100;
constexpr int kCountingLabelTag = 101;
constexpr int kBarTag = 102;
constexpr int kTextLabelTag = 103;

}  // namespace

CountdownProgress* CountdownProgress::create(int elapsed, int total, const std::string& background,
                                             const std::string& bar, bool showText, TextMode mode,
                                             Callback onFinished) {
    auto* countdown = make<CountdownProgress>(elapsed, total, background, bar, mode);
    // A bar without text leaves here, so its callback is neither stored nor called.
    if (!showText) return countdown;
    countdown->m_onFinished = std::move(onFinished);
    countdown->addLabel(1, kCountingLabelTag);
    countdown->schedule(&CountdownProgress::countDown, 1);
    return countdown;
}

CountdownProgress* CountdownProgress::createWithText(int elapsed, int total, const std::string& background,
                                                     const std::string& bar, TextMode mode) {
    auto* countdown = make<CountdownProgress>(elapsed, total, background, bar, mode);
    countdown->addLabel(0, kTextLabelTag);
    return countdown;
}

bool CountdownProgress::init(int elapsed, int total, const std::string& background, const std::string& bar,
                             TextMode mode) {
    m_mode = mode;
    // With a total of 300, 120 elapsed and a server time of 1000, the end is 1180.
    m_endTime = StringUtil::getSecondsServerCurrentTime() + total - elapsed;
    auto* back = Sprite::create(background);
    setContentSize(back->getContentSize());
    place(back, {.at = centre(), .tag = kBackgroundTag});
    m_bar = place(ProgressTimer::create(bar), {.at = centre(), .tag = kBarTag});
    reset(elapsed, total);
    return true;
}

void CountdownProgress::addLabel(int z, int tag) {
    const auto font = m_mode == TextMode::Clock ? StrokeLabel::getIMPACTFont() : StrokeLabel::getFZPTYFont();
    // The font size comes from the bar's height and the text from m_endTime, so init must have run
    // before a label is added.
    m_label = place(StrokeLabel::create(timeText(), static_cast<int>(height()) - 2, font, 1),
                    {.at = {width() / 2, height()}, .z = z, .tag = tag});
}

std::string CountdownProgress::timeText() const {
    // The two helpers take different values: the first gets the end time, the second the seconds
    // left.
    if (m_mode == TextMode::Clock) return StringUtil::restTime4English(m_endTime);
    return StringUtil::second2Clock(m_endTime - StringUtil::getSecondsServerCurrentTime());
}

void CountdownProgress::reset(int elapsed, int total, int speed) {
    m_total = total;
    // An elapsed time beyond the total counts as the total, which gives a full bar and no negative
    // duration.
    elapsed = std::min(elapsed, total);
    // The old action is stopped first, or two of them would move the bar at once.
    m_bar->stopAllActions();
    m_bar->setPercentage(total > 0 ? 100.f * elapsed / total : 100);
    // With 30 of 120 seconds elapsed at speed 2 the bar starts at 25 percent and fills in 45
    // seconds. A speed below 1 counts as 1.
    m_bar->runAction(act::progressTo(static_cast<float>(total - elapsed) / std::max(speed, 1), 100));
}

// It reads the clock instead of counting ticks, which stop while the game is in the background.
void CountdownProgress::countDown() {
    const int left = m_endTime - StringUtil::getSecondsServerCurrentTime();
    // After a long pause left may be negative: with a total of 60 and left at -5 this passes 65,
    // which reset cuts to 60.
    reset(m_total - left, m_total);
    if (left > 0) return setText(timeText());
    // The tick is removed before the callback goes out, so the end is reported once.
    unschedule(&CountdownProgress::countDown);
    m_label->setVisible(false);
    if (m_onFinished) m_onFinished.post(this);
}

void CountdownProgress::setText(const std::string& time) {
    // Here and in the setters below, a bar made without text has no label and ignores the call.
    if (m_label) m_label->setText(time);
}

void CountdownProgress::setFontColor(Color color) {
    if (m_label) m_label->setFontColor(color);
}

void CountdownProgress::setFontSize(int size) {
    if (m_label) m_label->setFontSize(size);
}

void CountdownProgress::setStrokeSize(int size) {
    if (m_label) m_label->setStrokeSize(size);
}

float CountdownProgress::top() const {
    const float bar = boundingBox().top();
    if (!m_label || !m_label->isVisible()) return bar;
    // The label's box is in the bar's own space, so it is converted to the parent's before the two
    // are compared.
    return std::max(bar, toParent().apply(m_label->boundingBox()).top());
}
