/*
 * Stages the attack that closes the guide, with the screen locked and the camera on the general.
 * dispatchSoldiersToBeAttack lands the attackers, starts the camera timer and raises the war
 * flags. newBeginerWarEndCheck waits until no attacker is left, then lowers those flags, ends the
 * guide, saves that and brings the interface back. The timer notices the cleared m_flagBeginner on
 * its next tick and stops itself.
 */
#include <algorithm>

#include "data/rules/GuideAttack.h"
#include "engine/base/Random.h"
#include "net/DataInteraction.h"
#include "net/Database.h"
#include "pub/OCBridge.h"
#include "pub/SimpleProcessBar.h"
#include "pub/Util.h"
#include "scene/FightingInterface.h"
#include "scene/TextLabelLayer.h"
#include "scene/TopLayer.h"
#include "social/BeginnerGuider.h"
#include "ui/MainUILayer.h"
#include "ui/Ui.h"
#include "units/AIFactory.h"
#include "units/AIUtil.h"
#include "units/Building.h"
#include "units/Surroundings.h"
#include "units/soldiers/SoldierBase.h"

namespace {

constexpr int kRaiderHp = 10;
constexpr int kRaiderDamage = 4;
constexpr int kGeneral = 25029;
constexpr int kGeneralHp = 160;
constexpr int kGeneralSpeed = 300;
constexpr int kCannonHp = 99999;
constexpr std::string_view kTraceTimer = "traceGeneral";

// Everyone makes for the new cannon, so that the player sees it win.
SoldierBase* landAttacker(int code, int hitPoints, int column, int row) {
    SoldierBase* unit = AIFactory::getInstance()->createSoldier(code, 1, Side::Attacker);
    unit->setFavourite(Code::TigerCannon);
    unit->resetHp(hitPoints);
    unit->setPosition(Util::colRow2Point(column, row, 1));
    troopsLayer().sendSoEffect(unit->getPosition());
    troopsLayer().addSoldier(unit);
    return unit;
}

void landRaider() {
    // Column and row are drawn separately, which gives four landing cells: column 0 or 2 with row
    // 10 or 12.
    const int column = Random::below(2) == 0 ? 2 : 0;
    const int row = Random::below(2) == 0 ? 12 : 10;
    landAttacker(Code::Thiefer, kRaiderHp, column, row)->m_stats.damagePerHit = kRaiderDamage;
}

}  // namespace

void BeginnerGuider::dispatchSoldiersToBeAttack() {
    TopLayer::get()->movieMask(true, false);
    mainScene().mainUI()->setVisible(false);
    ui::lockScreen(true);

    for (int i = 0; i < GuideAttack::kRaiders; ++i) landRaider();
    SoldierBase* general = m_dongzhuo = landAttacker(kGeneral, kGeneralHp, 0, 18);
    general->m_stats.speed = kGeneralSpeed;
    general->drawHp();
    general->getHpBar()->setVisible(true);
    // Raised far above what raiders with 4 damage per hit can wear down, so that the cannon
    // survives the scene.
    if (Building* cannon = troopsLayer().getFirstBuilding(Code::TigerCannon)) cannon->resetHp(kCannonHp);

    mainScene().m_textLabelLayer->clearTipText();
    AIUtil::cameraFocusOn(general);
    m_tracing = true;
    troopsLayer().m_battleBegun = true;
    // Not on the general, who leaves the map before the tick has wound the attack up.
    troopsLayer().schedule(kTraceTimer, {.interval = 0.1f}, [this] { callbackForTraceDongzhuo(); });
    setWarBegin();
}

// m_inWar is the flag of the troops layer, while m_inScriptedWar records that the guide raised it.
// reset and the end check look at the second before they lower the first.
void BeginnerGuider::setWarBegin() {
    troopsLayer().m_inWar = true;
    m_inScriptedWar = true;
    Util::clearAllBuildingSelected(-1);
}

void BeginnerGuider::callbackForTraceDongzhuo() {
    if (!vars().m_flagBeginner) return stopTracing();
    AIUtil::cameraFocusOn(m_dongzhuo);
}

void BeginnerGuider::stopTracing() {
    m_tracing = false;
    troopsLayer().m_battleBegun = false;
    troopsLayer().unschedule(kTraceTimer);
}

void BeginnerGuider::newBeginerWarEndCheck() {
    // Outside the guide's attack the check does nothing, so it cannot end another battle.
    if (!m_inScriptedWar) return;
    TroopsLayer& troops = troopsLayer();
    if (std::ranges::count(troops.allSoldiers(), Side::Attacker, &BaseAI::getSide) > 0) return;

    troops.m_inWar = false;
    // Lowered before the closing steps, so a further call returns at the first line and they run
    // once per attack.
    m_inScriptedWar = false;
    ui::lockScreen(false);
    // Must be cleared before the save, which derives its finished mark from this flag; the other
    // way round the guide would be reported as still running.
    vars().m_flagBeginner = false;
    saveCurrentStepData();

    TopLayer* top = TopLayer::get();
    top->runAction(act::call([] { OCBridge::showToolBar(); }));
    submitExtendData();
    if (!Database::getInstance()->newTombstones.empty()) {
        DataInteraction::getInstance()->uploadTombstoneData(playerDto().m_playerId, true);
    }
    top->runAction(act::call([top] { top->showXiaojuSpeech2Layer(); }));
    top->movieMask(false);
    mainScene().mainUI()->setVisible(true);
    mainScene().fightingInterface()->setVisible(false);
}
