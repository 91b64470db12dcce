/*
 * Turns time on the server's clock into seconds of work for the job that a subclass reports
 * through currentJob(). While there is a job, countUpToNow() runs every frame, converts the time
 * since m_countedUntil at the current pace and hands whole seconds to the subclass's
 * trainningtimeloop(). The bar, the tip and an open window are then brought up to date from the
 * same job. After changing its queue, a subclass calls workChanged() so that all of them follow.
 */
#include "units/buildings/TrainingBuilding.h"

#include <algorithm>

#include "army/ArmyWindow.h"
#include "army/CountdownProgress.h"
#include "data/rules/StringUtil.h"
#include "net/DataPacket.h"
#include "net/Database.h"
#include "pub/ResourceManager.h"
#include "pub/Util.h"
#include "ui/MainUILayer.h"
#include "ui/Ui.h"
#include "ui/commands/BuildingCommands.h"
#include "units/AIFactory.h"
#include "units/AIUtil.h"
#include "units/Surroundings.h"

namespace {

constexpr int kTipTag = 198;
constexpr int kBarZ = 999;

CountdownProgress* makeBar(int code) {
    auto* bar =
        CountdownProgress::createWithText(0, 1, "Interface_update_progress bar001.png",
                                          "Interface_update_progress bar002.png", CountdownProgress::TextMode::Clock);
    bar->setFontSize(30);
    bar->setFontColor({255, 248, 206});
    bar->setStrokeSize(3);
    bar->place(ui::fitted(ResourceManager::getSoldierLogo(code, LogoStyle::Small), {60, 60}),
               {.anchor = Anchor::BottomRight});
    return bar;
}

}  // namespace

UnitRow TrainingBuilding::playerRow(int code) {
    return unitRow(code, Util::getLevelBySoldierSpellCode(code));
}

// The offset is in seconds and is widened before the multiplication, so the product cannot
// overflow an int.
int64_t TrainingBuilding::serverMilliseconds() {
    return Clock::milliseconds() + int64_t{StringUtil::serverTimeOffset()} * 1000;
}

// The leading number is skipped. The braces fix the order of the two reads, value before extra,
// and the rewind leaves the packet ready to be read again from its start.
TrainingBuilding::PendingAction TrainingBuilding::readPendingAction() {
    DataPacket& packet = *vars().m_shareDp;
    packet.read_ulong();
    const PendingAction action{packet.read_int(), packet.read_int()};
    packet.rewind();
    return action;
}

void TrainingBuilding::addFightingPower(int power) {
    playerDto().m_fightingPower += power;
    mainScene().mainUI()->setFightingPower();
}

void TrainingBuilding::addOne(std::vector<ValuePair>& counts, int code) {
    const auto entry = std::ranges::find(counts, code, &ValuePair::first);
    if (entry == counts.end()) return counts.push_back({code, 1});
    ++entry->second;
}

void TrainingBuilding::bindWindow(ArmyWindow* window) {
    m_window = window;
}

void TrainingBuilding::unbindWindow(const ArmyWindow* window) {
    if (m_window.get() == window) m_window = nullptr;
}

ArmyWindow* TrainingBuilding::window() const {
    return m_window.get();
}

void TrainingBuilding::workChanged() {
    followJob();
    refreshStatus();
    if (window()) window()->refresh();
}

void TrainingBuilding::refreshSpeed() {
    countUpToNow();
    followJob();
}

// A job that begins from none counts from now; one that follows another as it ends counts from that end.
void TrainingBuilding::followJob() {
    const auto job = currentJob();
    if (!job) {
        m_counting = false;
        stopTraining();
    } else {
        // A count already under way keeps its start. This is also how the moment set by
        // resumeFrom() survives until here.
        if (!std::exchange(m_counting, true)) m_countedUntil = serverMilliseconds();
        m_pace = paceFor(job->code);
        m_speedUpTimes = m_pace.at(serverMilliseconds());
        schedule(&TrainingBuilding::countUpToNow);
    }
    refreshCountdownProgress();
}

// With the count at 5000 and the clock at 9000, a moment of 7000 is taken as it is, 3000 becomes
// 5000 and 12000 becomes 9000.
void TrainingBuilding::resumeFrom(int64_t moment) {
    m_countedUntil = std::max(m_countedUntil, std::min(moment, serverMilliseconds()));
    m_counting = true;
}

void TrainingBuilding::countUpToNow() {
    const int64_t now = serverMilliseconds();
    // Most frames end before another whole second of work.
    if (now < m_pace.momentAfter(m_countedUntil, 1) && m_pace.at(now) == m_speedUpTimes) return;
    beforeCounting(now);
    bool counted = false;
    // One late frame can end several jobs. With 10 seconds left on the first, 30 on the second and
    // plain speed, 25 seconds end the first at its tenth second and leave 15 for the second to
    // count below.
    for (auto due = dueBy(now); due; due = dueBy(now)) {
        finishDue(*due);
        counted = true;
    }
    // Less than the job has left.
    if (const int seconds = currentJob() && m_counting ? m_pace.secondsBetween(m_countedUntil, now) : 0; seconds > 0) {
        // Moves on by whole seconds only, so the remainder is kept for a later frame. At plain
        // speed, from 5000 to 7400 counts 2 seconds and leaves the mark at 7000.
        m_countedUntil = m_pace.momentAfter(m_countedUntil, seconds);
        counted = true;
        trainningtimeloop(seconds);
    }
    // The pace may change under a job, as when the newcomer's two days end.
    if (const int speed = m_pace.at(now); currentJob() && speed != m_speedUpTimes) {
        m_speedUpTimes = speed;
        counted = true;
    }
    if (!counted) return;
    refreshCountdownProgress();
    if (window()) window()->countdownAndLeftTimeUpdate();
}

std::optional<int64_t> TrainingBuilding::dueBy(int64_t until) const {
    const auto job = currentJob();
    if (!job || !m_counting) return std::nullopt;
    const int64_t due = m_pace.momentAfter(m_countedUntil, job->secondsLeft);
    return due <= until ? std::optional(due) : std::nullopt;
}

void TrainingBuilding::finishDue(int64_t due) {
    // Set before the work is handed over, because finishing the job may call restartCount(), whose
    // later moment must stand.
    m_countedUntil = due;
    trainningtimeloop(currentJob()->secondsLeft);
}

void TrainingBuilding::refreshCountdownProgress() {
    const auto job = currentJob();
    // Code 0 stands for no job. The bar is rebuilt only when the code changes, so two jobs of the
    // same code in a row share one bar.
    if (const int code = job ? job->code : 0; std::exchange(m_barCode, code) != code) {
        removeChildByTag(TrainingTag::kCountdownBar);
        if (job) {
            place(
                makeBar(code),
                {.at = {0, (getSize() + 0.5f) * Grid::kTileHeight / 2}, .z = kBarZ, .tag = TrainingTag::kCountdownBar});
        }
    }
    if (!job) return;
    auto* bar = getChildByTag<CountdownProgress>(TrainingTag::kCountdownBar);
    // The job's bar stays hidden while the building itself is being upgraded.
    bar->setVisible(getUpgradeFinishedTime() <= 0);
    bar->reset(job->totalSeconds - job->secondsLeft, job->totalSeconds, m_speedUpTimes);
    bar->setText(StringUtil::restTime4English(Clock::seconds() + job->secondsLeft));
}

void TrainingBuilding::refreshStatus() {
    const bool inUse =
        m_level > 0 && getUpgradeFinishedTime() <= 0 && AIFactory::getInstance()->getWarType() == WarType::Home;
    const std::string_view key = inUse ? statusKey() : "";
    // Only the view of the key is kept for comparison, so statusKey() must return text that
    // outlives the call, such as a literal.
    if (std::exchange(m_shownStatus, key) == key) return;
    removeChildByTag(kTipTag);
    if (!key.empty()) showStatusBubble(AIUtil::statusBubble(tr(key)), 100, kTipTag);
}

MenuButtons TrainingBuilding::genMenuBtns() {
    MenuButtons buttons = Building::genMenuBtns();
    if (!isVisiting() && !getCountdown()) {
        buttons.push_back(make<Trainning>(command().picture, command().captionKey, m_aiId));
    }
    return buttons;
}

void TrainingBuilding::setUpgradeFinishedTime(int seconds) {
    Building::setUpgradeFinishedTime(seconds);
    // Both the bar's visibility and the tip depend on the upgrade time that was just set.
    refreshCountdownProgress();
    refreshStatus();
}

void TrainingBuilding::updateOK(Node* sender) {
    Building::updateOK(sender);
    workChanged();
}
