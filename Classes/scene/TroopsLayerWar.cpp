/*
 * Runs the clock of a battle from scouting to result. warStart clears the tally and schedules
 * countDown, which shows the scouting time until endScouting sets the battle deadline; beginBattle
 * can start the fight before that. Both go through startFighting, which starts the record and
 * turns on the update of each frame. The two deadlines are shared by all steps, and 0 in either
 * means that its phase is not running. warStop takes the schedules down again.
 */
#include "data/rules/StringUtil.h"
#include "data/tables/Infos.h"
#include "net/DataInteraction.h"
#include "net/Database.h"
#include "pub/Util.h"
#include "scene/EffectLayer.h"
#include "scene/FightingInterface.h"
#include "scene/LogicThread.h"
#include "scene/RecordMaker.h"
#include "ui/Ui.h"
#include "units/AIUtil.h"
#include "units/Surroundings.h"
#include "units/soldiers/SoldierBase.h"

namespace {

constexpr int kSecondMs = 1000;
constexpr int kGuideHero = 25030;  // the ally of the first stage

int scoutingMs(WarType type) {
    if (type == WarType::Campaign || type == WarType::TerritoryNpc) return 3600 * kSecondMs;
    return (type == WarType::Arena || type == WarType::Invasion ? 8 : 30) * kSecondMs;
}

int battleMs(WarType type) {
    return vars().m_sysConf->getPropInt(type == WarType::Campaign ? "war.around.time.pve"
                                        : type == WarType::Arena  ? "war.around.time.hero.pk"
                                                                  : "war.around.time");
}

// Integer division drops the fraction towards zero: 2500 ms ahead gives 2, and anything from 999
// ms before the deadline to 999 ms after it gives 0. Negative results mean that at least a full
// second has passed.
int secondsUntil(int deadline) {
    return -Util::millisecondsSince(deadline) / kSecondMs;
}

FightingInterface& overlay() {
    return *mainScene().fightingInterface();
}

}  // namespace

void TroopsLayer::warStart() {
    m_inWar = true;
    m_battleBegun = m_deployBlocked = m_deployStarted = false;
    m_brokenOffRaid = BrokenOffRaid::None;
    listenToTouch(TouchPriority::kDeploy, false);
    unschedule(&TroopsLayer::waitLogicThinkStopThink);
    schedule(&TroopsLayer::countDown, 1);
    m_scoutDeadline = Util::millisecondNow() + scoutingMs(m_warType);
    m_battleDeadline = 0;
    if (m_warType == WarType::Invasion) queueWaves();
    if (m_warType != WarType::Replay) overlay().refreshFightingTimeLeft(secondsUntil(m_scoutDeadline) - 1);
    resetTally();
    addDeployHint();
}

// Heroes left over in m_attackHeroes would count as already sent in attackCanGoOn, so the lists
// must be empty before a new battle.
void TroopsLayer::resetTally() {
    m_starTownHall = m_starHalf = m_starAll = m_protectHalfShown = m_protectFullShown = false;
    m_destruction = m_battleExp = 0;
    m_robbedFood = m_robbedSilver = m_robbedStoreFood = m_robbedStoreSilver = 0;
    m_robbedList.clear();
    m_robbedListed.clear();
    m_ammoList.clear();
    m_attackHeroes.clear();
    m_defendHeroes.clear();
    m_sentCounts.clear();
    m_usedCounts.clear();
}

// In a watched battle the label starts empty, and shows the time left.
void TroopsLayer::addDeployHint() {
    const float scale = ui::scale();
    // Label and strip share one tag, so whichever the previous battle left goes first.
    // runBattleClock later finds the label by the same tag.
    overlay().removeChildByTag(m_tipTag);
    if (isWatched(m_warType)) {
        overlay().place(ui::label("", {.size = 26, .outline = {26, 26, 26}}),
                        {.at = {overlay().width() / 2, overlay().height() - 20},
                         .anchor = Anchor::Top,
                         .tag = m_tipTag,
                         .scale = scale});
        return;
    }
    const std::string hint = tr(m_warType == WarType::Raid ? "war.press.tips.pvp" : "war.press.tips",
                                infos().vrlConst->getConstValue("pvp.strength.cost"));
    Node* strip = ui::holding(ui::picture("Interface_war_hint_strip.png"), ui::label(hint, {.maxWidth = 560}));
    overlay().place(strip, {.at = {overlay().width() / 2, 180 * scale}, .z = -1, .tag = m_tipTag, .scale = scale});
    strip->setVisible(m_warType != WarType::TerritoryNpc);
}

void TroopsLayer::warStop() {
    m_inWar = false;
    stopDeployTouches();
    unschedule(&TroopsLayer::countDown);
    unscheduleUpdate();
    removeAllAi();
    m_scoutDeadline = m_battleDeadline = 0;
    m_deployBlocked = m_deployStarted = false;
    Log::line("warstop .... m_clickResearchBtn = false");
}

// Neither a soldier nor the end of scouting may begin the battle afterwards, against the town as it stands by then.
void TroopsLayer::connectionLost() {
    // Only a raid that is still being scouted is broken off; once the battle has begun it runs on.
    if (!m_inWar || m_warType != WarType::Raid || m_battleBegun) return;
    m_brokenOffRaid = BrokenOffRaid::AwaitingConnection;
    stopDeployTouches();
    unschedule(&TroopsLayer::countDown);
    overlay().giveUpSearch();
}

void TroopsLayer::connectionRestored() {
    // The exchange takes the waiting state away, so a second call finds nothing to do and cannot
    // start another trip home.
    if (std::exchange(m_brokenOffRaid, BrokenOffRaid::None) != BrokenOffRaid::AwaitingConnection || !m_inWar) return;
    m_brokenOffRaid = BrokenOffRaid::GoingHome;
    safeSwift(WarType::Home);
}

void TroopsLayer::countDown() {
    if (m_warType == WarType::Replay) return;
    if (m_scoutDeadline != 0) {
        const int left = secondsUntil(m_scoutDeadline);
        if (left > 0) return overlay().refreshFightingTimeLeft(left);
        // A search under way, while its price is asked, would leave a battle begun behind it; one that is not paid for
        // gives the town back to scouting, which runs out at the next tick.
        if (m_deployBlocked && !m_battleBegun) return;
        // A stall may skip the second in which scouting runs out.
        if (left == 0 || !m_battleBegun) return endScouting();
    }
    if (m_battleDeadline == 0) return;
    // A game that is killed can tell the server nothing more, so each second's deployments and deaths are sent.
    if (m_warType == WarType::Raid && !m_battleOver && lossesToReport() != m_reportedLosses) realTimeUploadBattleData();
    runBattleClock();
}

void TroopsLayer::endScouting() {
    m_scoutDeadline = 0;
    // Replaces the deadline that beginBattle may have set with the raid's length by one that fits
    // the actual war type.
    m_battleDeadline = Util::millisecondNow() + battleMs(m_warType);
    if (m_warType == WarType::Invasion) DataInteraction::getInstance()->updateEvilInvadeStage(0);
    if (const auto* opponent = warRecord<FightPlayerInfo>(); opponent && m_warType == WarType::Raid) {
        DataInteraction::getInstance()->pvpStart(opponent->playerId);
    }
    mainScene().m_effectLayerLow->removeBanforAll();
    overlay().refreshFightingTimeLeft(secondsUntil(m_battleDeadline));
    // Starting twice would restart the record and lose what was recorded since the first
    // deployment.
    if (!m_battleBegun) startFighting();
}

// The first call starts the battle; later ones only switch the logic thread on, so it can be
// called repeatedly.
void TroopsLayer::beginBattle() {
    const int now = Util::millisecondNow();
    // Scouting may have run out since the clock last ticked; the record must start before the deployment all the same.
    if (!m_battleBegun) {
        m_scoutDeadline = now;
        m_battleDeadline = now + battleMs(WarType::Raid);
        mainScene().m_effectLayerLow->removeBanforAll();
        startFighting();
        const auto* stage = warRecord<_PVEDtoData>();
        if (m_warType == WarType::Campaign && stage && stage->stageId == PveCheckpointsInfo::kFirstStage) {
            if (SoldierBase* ally = AIUtil::getHeroByCode(kGuideHero, Side::Attacker)) AIUtil::cameraFocusOn(ally);
        }
    }
    LogicThread::getInstance()->setEnabled(true);
}

void TroopsLayer::startFighting() {
    // The record restarts before m_battleBegun is set and updates are scheduled, because update
    // writes positions into it as soon as both hold.
    RecordMaker::getInstance()->restart();
    m_battleBegun = true;
    scheduleUpdate();
    realTimeUploadBattleData();
}

// A watched battle only has its label refreshed and ends by time alone. Any other also ends as
// soon as attackCanGoOn says no, even with time left.
void TroopsLayer::runBattleClock() {
    const int left = secondsUntil(m_battleDeadline);
    if (isWatched(m_warType)) {
        if (auto* label = overlay().getChildByTag<StrokeLabel>(m_tipTag)) {
            label->setText(tr("fight.end.DJS") + " " + StringUtil::second2Clock(left));
        }
    } else if (!attackCanGoOn()) {
        return battleRestult(true);
    } else if (left > 0) {
        overlay().refreshFightingTimeLeft(left);
    }
    if (left > 0) return;
    // Cleared before the result is given, so that a further tick stops at the zero test in
    // countDown and does not end the battle again.
    m_battleDeadline = 0;
    battleRestult(m_warType != WarType::Invasion);
}

// Healers and the spells that only help can win nothing by themselves.
bool TroopsLayer::attackCanGoOn() const {
    const auto fights = [](const SoldierBase* unit) {
        return unit->getSide() == Side::Attacker && unit->getCode() != Code::DanceLady;
    };
    const auto waits = [this](const _HeroDtoData& hero) {
        return AIUtil::isHeroReady(hero) && !m_attackHeroes.contains(hero.uid);
    };
    const auto rocks = vars().m_troopCounts.find(Code::RockSpell);
    return getNowSoldierSpace() != 0 || std::ranges::any_of(m_soldiers, fights) ||
           (rocks != vars().m_troopCounts.end() && rocks->second > 0) ||
           std::ranges::any_of(Database::getInstance()->heroDtoDatas, waits);
}

void TroopsLayer::update(float) {
    if (m_warType == WarType::Raid && m_battleBegun) RecordMaker::getInstance()->markPosition();
    // The deadline is nonzero only while the battle clock runs, so no wave comes during scouting
    // or after time is up.
    if (m_warType == WarType::Invasion && m_battleDeadline != 0) spawnDueWaves();
}
