/*
 * Takes an obstacle from tap to removal through the states Idle, Removing and Removed. A tap opens
 * the menu, moveOffStart asks for the worker and the price, doMoveOff begins the work, and the
 * countdown or an instant finish calls moveOffDone. That pays out, drops the record and starts the
 * fade, after which clearOk removes the unit. m_workState keeps the removal from being started or
 * rewarded twice.
 */
#include "units/buildings/Obstacles.h"

#include "data/rules/Conf.h"
#include "data/rules/ResourceType.h"
#include "data/rules/StringUtil.h"
#include "net/DataInteraction.h"
#include "net/Database.h"
#include "platform/sdk/Analytics.h"
#include "pub/Util.h"
#include "scene/EffectLayer.h"
#include "scene/Navigator.h"
#include "scene/TextLabelLayer.h"
#include "scene/TopLayer.h"
#include "ui/ResourceUsingForm.h"
#include "ui/commands/BuildingCommands.h"
#include "ui/commands/MenuSet.h"
#include "units/AIUtil.h"
#include "units/BuildingOptUI.h"
#include "units/EffectUtil.h"
#include "units/FamersManager.h"
#include "units/Surroundings.h"

namespace {

constexpr int kCountdownZ = 999;
constexpr float kFadeSeconds = 2;

void closeCommandsForGood() {
    MenuSet::getInstance()->m_tempClosed = false;
    MenuSet::getInstance()->closeAtOnce();
}

}  // namespace

bool Obstacles::init(int code, int size) {
    if (!Building::init(code, 1, size)) return false;
    m_optUI->hideArrows();
    m_optUI->showGreenCells(false);
    return true;
}

bool Obstacles::onTouchBegan(const Touch& touch) {
    return !vars().m_flagBeginner && Building::onTouchBegan(touch);
}

void Obstacles::touchEnded(const Touch*) {
    stopLongPressCheck();
    if (!m_touching || m_optUI->isVisible()) return;
    // Letting go while the map is moving is no tap, so neither the selection nor the menu appears.
    if (!mainScene().mapMoving() && setSelectedEffect(true)) {
        showMenuBtns();
    } else {
        m_touching = false;
    }
}

MenuButtons Obstacles::genMenuBtns() {
    if (isVisiting() || m_workState == WorkState::Removed) return {};
    if (getUpgradeFinishedTime() > 0) return {make<Cancel>(m_aiId)};
    return {make<ObstaclesMoveOff>(m_aiId)};
}

void Obstacles::moveOffStart() {
    if (m_workState != WorkState::Idle || Navigator::hasValidateBoxing()) return;
    ResourceUsingForm::getInstance()->useWorkerAndResource(m_model.buildResource, m_model.buildCost,
                                                           {this, &Obstacles::doMoveOff});
}

void Obstacles::doMoveOff() {
    // The work has to start before the menu is built again: genMenuBtns offers Cancel only when
    // the removal has time left.
    moveOffStartIng();
    closeCommandsForGood();
    showMenuBtns();
    ResourceUsingForm::getInstance()->refreshMainUI();
}

void Obstacles::moveOffStartIng() {
    FamersManager::getInstance()->getFamerToDo(this);
    // At least one second, since setUpgradeFinishedTime starts no countdown for 0, and nothing
    // would then call moveOffDone when the time is up.
    const int seconds = std::max(m_model.buildTime, 1);
    setUpgradeFinishedTime(seconds);
    // The town may be built again from the client's copy before the removal ends.
    m_dto.stateTime = StringUtil::getSecondsServerCurrentTime() + seconds;
    m_dto.underConstruction = 1;
    // This follows the changes to m_dto so that the copy carries them: at server second 1000, a
    // 30-second job is stored as ending at 1030.
    Util::sycnBuildingDto2DataBaseDto(this);
    DataInteraction::getInstance()->moveOffObstaclesStart(m_dto.uid);
    if (m_dto.gemReward > 0) AnalyticsCurrency::onReward(m_dto.gemReward, tr("yuanbao.clearObstacles"));
}

void Obstacles::setUpgradeFinishedTime(int seconds) {
    setTimeLeft(seconds);
    // With a countdown running, a further call only corrects the time left; a second countdown
    // would call moveOffDone again.
    if (seconds <= 0 || getCountdown()) return;
    m_workState = WorkState::Removing;
    addCountdown(seconds, m_model.buildTime, kCountdownZ, {this, &Obstacles::moveOffDone});
}

void Obstacles::moveOffDone(Node* sender) {
    // An instant finish can come while the countdown still runs; whichever arrives second stops
    // here, before the rewards are given again.
    if (m_workState == WorkState::Removed) return;
    m_workState = WorkState::Removed;
    setTimeLeft(0);
    mainScene().m_textLabelLayer->setTipText(m_aiId);
    giveRewards();
    ResourceUsingForm::getInstance()->refreshMainUI();
    if (sender) DataInteraction::getInstance()->moveOffObstaclesDone(m_dto.uid);
    Database::getInstance()->forgetBuilding(m_dto.uid);

    // The unit must outlive its fade, so clearOk waits for the full 2 seconds; the floor is gone
    // slightly earlier, at 1.8.
    m_body->runAction(act::sequence(act::fadeOut(kFadeSeconds), act::call(Callback{this, &Obstacles::clearOk})));
    if (Sprite* floor = getFloor()) floor->runAction(act::fadeOut(kFadeSeconds - 0.2f));
}

void Obstacles::giveRewards() {
    EffectLayer* effects = mainScene().m_effectLayerTop;
    const auto give = [&](int resourceType, int amount) {
        effects->place(AIUtil::flyNum(amount, resourceType), {.at = getPosition()});
        ResourceUsingForm::getInstance()->addResource(resourceType, amount);
    };
    if (m_dto.gemReward > 0) {
        effects->place(EffectUtil::newCollectResParticle(2, ResourceType::Yuanbao),
                       {.at = getPosition() + kCollectEffectLift});
        give(ResourceType::Yuanbao, m_dto.gemReward);
    }
    if (m_dto.expReward > 0) {
        give(ResourceType::Exp, m_dto.expReward);
        TopLayer::warnYou(tr("obstacle.exp.gained", m_dto.expReward), kWhite);
    }
}

void Obstacles::clearOk() {
    mainScene().m_textLabelLayer->clearTipText();
    // The menu goes before the unit, since its buttons were made with this unit's id.
    closeCommandsForGood();
    troopsLayer().removeAi(this, true);
    refreshTownLayout();
}
