#include "scene/TroopsLayer.h"

// PENDING: raid (scouting, deployment, the battle clock and the end of a battle)
// PENDING: modes (invasion waves; campaign, arena and territory results)

void TroopsLayer::warStart() {
    m_inWar = true;
}

void TroopsLayer::warStop() {
    m_inWar = false;
    stopDeployTouches();
    unschedule(&TroopsLayer::countDown);
    removeAllAi();
    m_scoutDeadline = m_battleDeadline = 0;
    m_deployBlocked = m_deployStarted = false;
}

void TroopsLayer::stopDeployTouches() {
    stopListeningToTouch();
}

void TroopsLayer::countDown() {}
void TroopsLayer::beginBattle() {}
void TroopsLayer::doSendSkill(int, Vec2, int) {}
void TroopsLayer::realTimeUploadBattleData() {}
void TroopsLayer::battleRestult(bool) {}
void TroopsLayer::showBattleRestult() {}
void TroopsLayer::safeSwift(WarType) {}
