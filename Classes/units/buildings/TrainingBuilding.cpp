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
    refreshSpeed();
    refreshStatus();
    if (window()) window()->refresh();
}

void TrainingBuilding::refreshSpeed() {
    const auto job = currentJob();
    job ? startTraining(job->code) : stopTraining();
    refreshCountdownProgress();
}

// A tick that is running keeps its phase.
void TrainingBuilding::startTraining(int code) {
    m_speedUpTimes = speedFor(code);
    schedule(&TrainingBuilding::tick, 1.0f / m_speedUpTimes);
}

void TrainingBuilding::tick() {
    trainningtimeloop();
    refreshCountdownProgress();
    if (window()) window()->countdownAndLeftTimeUpdate();
}

void TrainingBuilding::refreshCountdownProgress() {
    const auto job = currentJob();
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
    bar->setVisible(getUpgradeFinishedTime() <= 0);
    bar->reset(job->totalSeconds - job->secondsLeft, job->totalSeconds, m_speedUpTimes);
    bar->setText(StringUtil::restTime4English(Clock::seconds() + job->secondsLeft));
}

void TrainingBuilding::refreshStatus() {
    const bool inUse =
        m_level > 0 && getUpgradeFinishedTime() <= 0 && AIFactory::getInstance()->getWarType() == WarType::Home;
    const std::string_view key = inUse ? statusKey() : "";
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
    refreshCountdownProgress();
    refreshStatus();
}

void TrainingBuilding::updateOK(Node* sender) {
    Building::updateOK(sender);
    workChanged();
}
