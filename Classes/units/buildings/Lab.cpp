/*
 * Runs one research at a time, from the player's stored levels to the finished upgrade. initData
 * resumes a research that the records mark as running; otherwise a paid pending action starts one.
 * trainningtimeloop counts the seconds down, and both it and the paid shortcut end in
 * finishResearch, which raises the level, rebuilds the list and reports the result. currentJob
 * describes the running research to TrainingBuilding.
 */
#include "units/buildings/Lab.h"

#include <algorithm>

#include "army/LabPanel.h"
#include "data/PlayerTables.h"
#include "data/rules/FormulaUtil.h"
#include "data/rules/Research.h"
#include "engine/services/Settings.h"
#include "net/DataInteraction.h"
#include "net/Database.h"
#include "pub/Util.h"
#include "scene/Navigator.h"
#include "ui/ShowUtil.h"
#include "units/Surroundings.h"

bool Lab::init(int level) {
    return Building::init(Code::Lab, level, 4);
}

void Lab::initData() {
    initCanTrainQueue();
    const auto& levels = Database::getInstance()->soldierSpellLevels;
    const auto running = std::ranges::find(levels, 1, &_SoldierSpellLevel::researching);
    if (running != levels.end()) startUpgrading(running->code, running->level, running->secondsLeft);
    refreshStatus();
}

std::optional<TrainingBuilding::Job> Lab::currentJob() const {
    if (!m_researching) return std::nullopt;
    // The full duration comes from the row of the level being left, not of the one being reached.
    return Job{m_researchCode, unitRow(m_researchCode, m_researchLevel).researchTime, m_researchLeftTime};
}

SpeedBonus::Pace Lab::researchPace(int code) {
    return SpeedBonus::workshopPace(SpeedBonus::kLab, PlayerTables::getVipSpeedXbyType(VipSpeed::Research, code));
}

int Lab::getUpgradingSpeedX(int code) {
    return researchPace(code).at(serverMilliseconds());
}

void Lab::upgradeSoldierSpell(int code) {
    Util::setSoldierSpellLevel(code, Util::getLevelBySoldierSpellCode(code) + 1);
}

void Lab::initCanTrainQueue() {
    const bool hasSpellForge = troopsLayer().getFirstBuilding(Code::SpellForge) != nullptr;
    // The list depends on the campaign stage, the lab's level and the spell forge, so it goes
    // stale when one of them changes; updateOK rebuilds it for a new lab level.
    m_researchList = Research::choices(Database::getInstance()->soldierSpellLevels, playerDto().m_passingCheckpoint,
                                       m_level, hasSpellForge);
}

bool Lab::isLocked(int code) const {
    return !Research::isOpen(m_researchList, code);
}

std::string_view Lab::statusKey() const {
    return m_researching || m_researchList.empty() ? "" : "lab.toResearch";
}

void Lab::labInfoPanelBoxBtnCallBack() {
    const int code = readPendingAction().value;
    DataInteraction::getInstance()->requestUpgradeSoldierSpell(code);
    if (window()) window()->closeCard();
    // The level passed is still the present one, since it rises only in finishResearch.
    startUpgrading(code, Util::getLevelBySoldierSpellCode(code), playerRow(code).researchTime);
}

void Lab::startUpgrading(int code, int level, int seconds) {
    m_researching = true;
    m_researchCode = code;
    m_researchLevel = level;
    m_researchLeftTime = seconds;
    restartCount();
    workChanged();
}

void Lab::trainningtimeloop(int seconds) {
    m_researchLeftTime = std::max(0, m_researchLeftTime - seconds);
    if (m_researchLeftTime == 0) finishResearch();
}

// The countdown runs on between the payment and this call, so the seconds that were paid for come with the action.
void Lab::labPanelFastFinishUpgradingBoxBtnCallBack() {
    const auto [code, seconds] = readPendingAction();
    DataInteraction::getInstance()->fastFinishSoldierSpellUpgrage(code, seconds);
    ArmyWindow::reportPurchase("yuanbao.onekeyCompleteResearchSoldierSpell", FormulaUtil::time2Yuanbao(seconds));
    // If the countdown ended first, finishResearch has already run and cleared m_researching; a
    // second run would raise the level and the fighting power twice.
    if (m_researching) finishResearch();
}

void Lab::finishResearch() {
    m_researching = false;
    m_researchLeftTime = 0;
    upgradeSoldierSpell(m_researchCode);
    // Only the gain is added: if the two rows hold 120 and 150, the power rises by 30.
    addFightingPower(unitRow(m_researchCode, m_researchLevel + 1).combatPower -
                     unitRow(m_researchCode, m_researchLevel).combatPower);
    initCanTrainQueue();
    workChanged();
    if (auto* panel = dynamic_cast<LabPanel*>(window())) {
        panel->animate4Complete(m_researchCode);
    } else {
        // Another kind of window fails the cast and lands here as well, so the completion is
        // stored instead of animated.
        Settings::setString(kUnseenCompletion, std::to_string(m_researchCode));
    }
}

void Lab::enteringShopBoxBtnCallBack() {
    Navigator::closeAll();
    ShowUtil::jumpToShopPanelByType(ShopCategory::Treasures);
}

void Lab::updateOK(Node* sender) {
    TrainingBuilding::updateOK(sender);
    initCanTrainQueue();
    workChanged();
}
