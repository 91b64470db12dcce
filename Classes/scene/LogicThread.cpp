/*
 * Does the periodic work of the game: hiding what is off screen, clearing corpses and measuring
 * the frame rate. Buildings are culled on each enabled call, while the rest is held back to
 * m_interval as long as the map is moving. In war that interval follows the average frame rate, so
 * a slow device does the full pass less often.
 */
#include "scene/LogicThread.h"

#include <algorithm>

#include "data/rules/Const.h"
#include "net/Network.h"
#include "pub/Util.h"
#include "scene/AllWarLayer.h"
#include "scene/MainScene.h"
#include "scene/TroopsLayer.h"
#include "units/Building.h"
#include "units/soldiers/SoldierBase.h"

namespace {

constexpr int kFullFrameRate = 60;
constexpr size_t kFrameRateSamples = 101;
constexpr int kMapStillMs = 500;
constexpr int kHomeIntervalMs = 100;
constexpr int kCorpseMs = 6000;

struct Pace {
    int leastFrameRate;
    int intervalMs;
};
// Sorted from the highest rate down, because intervalInWar takes the first match. An average of 45
// gives 100 ms, and anything below 20 falls through to kSlowestIntervalMs.
constexpr Pace kWarPaces[] = {{50, 50}, {40, 100}, {30, 150}, {20, 200}};
constexpr int kSlowestIntervalMs = 300;

}  // namespace

LogicThread* LogicThread::getInstance() {
    static LogicThread instance;
    return &instance;
}

void LogicThread::init() {
    m_interval = kFirstIntervalMs;
    m_lastTick = 0;
    m_enabled = true;
    m_busy = false;
}

void LogicThread::doProcess() {
    if (Network::getInstance()->getState() == Network::Closed) return;
    // Follows the switch with a delay of one call. After setEnabled(false) the next call that gets
    // this far clears it, and that is what a caller waits for.
    m_busy = m_enabled;
    if (!m_enabled) return;

    cullBuildings();
    const MainScene* scene = MainScene::Instance();
    const int now = Util::millisecondNow();
    // The map counts as moving until it has been still for kMapStillMs. On a still map the full
    // pass runs on each call and the interval does not matter.
    const bool mapMoves = now - scene->m_allWarLayer->getLastMoveTime() < kMapStillMs;
    if (mapMoves && now - m_lastTick < m_interval) return;

    const bool inWar = scene->m_troopsLayer->m_inWar;
    if (inWar) sweepSoldiers(now);
    m_lastTick = now;
    m_interval = inWar ? intervalInWar() : kHomeIntervalMs;
    setAveFrameRate(static_cast<int>(std::lround(Director::get().getFrameRate())));
}

void LogicThread::cullBuildings() {
    for (Building* building : MainScene::Instance()->m_troopsLayer->allBuildings()) {
        // Walls are left out and keep whatever visibility they have.
        if (building->getCode() != Code::Wall) building->setVisible(building->isInScreenView());
    }
}

void LogicThread::sweepSoldiers(int now) {
    std::vector<SoldierBase*> corpses;
    for (SoldierBase* soldier : MainScene::Instance()->m_troopsLayer->allSoldiers()) {
        const int died = soldier->getDeathTime();
        // A death time of 0 means that none is set. A corpse with a shot still in flight is kept
        // beyond its 6 seconds until the shot is done.
        if (died != 0 && now - died > kCorpseMs && !soldier->isShotInFlight()) corpses.push_back(soldier);
        if (soldier->getHp() > 0) soldier->setVisible(soldier->isInScreenView());
    }
    for (SoldierBase* corpse : corpses) {
        // Corpses are destroyed after the loop, so the list of soldiers is not changed while it is
        // walked. The new death time restarts the 6 seconds, so a soldier that is still listed is
        // not destroyed again on the next pass.
        corpse->setDeathTime(now);
        corpse->doDestroy();
    }
}

int LogicThread::intervalInWar() const {
    for (const Pace& pace : kWarPaces) {
        if (getAveFrameRate() >= pace.leastFrameRate) return pace.intervalMs;
    }
    return kSlowestIntervalMs;
}

int LogicThread::getAveFrameRate() const {
    // Before the first sample the full rate is assumed, which gives the shortest war interval.
    return m_frameRates.empty() ? kFullFrameRate : m_frameRateSum / static_cast<int>(m_frameRates.size());
}

void LogicThread::setAveFrameRate(int rate) {
    // The window holds the last 101 samples. The sum is adjusted as samples leave and enter, so
    // the average needs no loop.
    if (m_frameRates.size() == kFrameRateSamples) {
        m_frameRateSum -= m_frameRates.front();
        m_frameRates.pop_front();
    }
    // Capped at 60, so that a few very fast frames cannot hide slow ones. The sum below must add
    // the capped value, since that is what is later subtracted.
    m_frameRates.push_back(std::min(rate, kFullFrameRate));
    m_frameRateSum += m_frameRates.back();
}
