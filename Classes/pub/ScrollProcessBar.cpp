/*
 * Splits a running total into a stage of the ladder and the progress within it, then animates the
 * bar towards that state. The setters change m_stage and m_progress and call roll(), which crosses
 * at most one stage border at a time and is called again when the bar reaches the end. The labels
 * show the new stage at once, while the bar is still catching up.
 */
#include "pub/ScrollProcessBar.h"

#include "pub/BarShare.h"
#include "ui/Ui.h"

bool ScrollProcessBar::init(int total, std::vector<int> ladder) {
    m_ladder = std::move(ladder);
    // stageSize() and atLastStage() need at least one entry.
    if (m_ladder.empty()) m_ladder.push_back(0);
    // A total that exactly fills a stage stays on it here; roll() then carries it over.
    for (m_progress = total; !atLastStage() && m_progress > stageSize(); ++m_stage) m_progress -= stageSize();

    const ui::TextStyle style{.size = 20, .outline = {48, 48, 48}};
    m_background = place(Sprite::create("process-bar-bg2.png"), {.z = -1});
    m_timer = place(ProgressTimer::create("process-bar-fore2.png"));
    m_count = place(ui::digits("", style));
    m_topLevel = place(ui::label(tr("hero.reach.to.toplavel"), style));
    roll();
    return true;
}

void ScrollProcessBar::setProcess(int total) {
    m_stage = 0;
    for (m_progress = total; !atLastStage() && m_progress >= stageSize(); ++m_stage) m_progress -= stageSize();
    // Only the last stage can overflow: 350 on a ladder of 100 and 200 becomes 200 of 200.
    m_progress = std::min(m_progress, stageSize());
    roll();
}

void ScrollProcessBar::addProcess(int delta) {
    m_progress += delta;
    roll();
}

void ScrollProcessBar::setForeAndBack(std::string_view fill, std::string_view background) {
    m_background->setPicture(background);
    m_timer->setPicture(fill);
}

void ScrollProcessBar::setLabel(StrokeLabel* label) {
    if (!label) return;
    m_count->removeFromParent();
    m_count = place(label);
    refreshLabels();
}

void ScrollProcessBar::setLabelVisual(bool visible) {
    m_showsCount = visible;
    refreshLabels();
}

void ScrollProcessBar::roll() {
    // Also drops a pending rollover callback, which would otherwise restart the bar in the middle
    // of the new movement.
    m_timer->stopAllActions();
    if (m_progress < 0 && m_stage > 0) {
        --m_stage;
        // Uses the size of the stage just entered: -30 on the second stage becomes 70 of 100 on
        // the first.
        m_progress += stageSize();
        rollOver(0, 99);
    } else if (m_progress >= stageSize() && !atLastStage()) {
        m_progress -= stageSize();
        ++m_stage;
        rollOver(100, 1);
    } else {
        const bool withinStage = m_progress >= 0 && m_progress < stageSize();
        m_timer->runAction(
            act::progressTo(withinStage ? m_rollSeconds / 2 : m_rollSeconds, 100 * barShare(m_progress, stageSize())));
    }
    refreshLabels();
}

void ScrollProcessBar::rollOver(float endPercent, float restartPercent) {
    // Keeps the speed even: from 40 to 100 percent at 0.3 seconds for a full bar takes 0.18
    // seconds.
    const float seconds = std::abs(endPercent - m_timer->getPercentage()) * m_rollSeconds / 100;
    m_timer->runAction(act::sequence(act::progressTo(seconds, endPercent), act::call([this, restartPercent] {
                                         m_timer->setPercentage(restartPercent);
                                         roll();
                                     })));
}

void ScrollProcessBar::refreshLabels() {
    const bool atTop = atLastStage() && m_progress >= stageSize();
    m_count->setText(fmt::format("{}/{}", std::max(m_progress, 0), stageSize()));
    m_count->setVisible(m_showsCount && !atTop);
    m_topLevel->setVisible(atTop);
}
