/*
 * Runs the training queue: a touch adds an order, one countdown covers the whole queue, and
 * finished soldiers join the army one at a time. An order enters the local queue at once, while
 * sendSoldier passes it to the server singly or gathered into a burst. The countdown and
 * refreshTimer both end in finishHead, which delivers the first soldier or holds the queue when
 * the camps lack room. Code that changes the queue must adjust m_trainLeftTime with it and leave
 * m_stopFlag true whenever the queue is empty.
 */
#include "units/buildings/Barrack.h"

#include "army/BarrackPanel.h"
#include "data/PlayerTables.h"
#include "net/DataInteraction.h"
#include "net/Database.h"
#include "scene/Navigator.h"
#include "ui/ResourceUsingForm.h"
#include "units/Surroundings.h"

namespace {

// Presses that follow each other within this time go out as one request for each kind.
constexpr int kBatchMs = 500;

}  // namespace

bool Barrack::init(int level) {
    if (vars().m_flagBeginner) m_beginnerTrainCount = troopsLayer().getNowSoldierSpace();
    return Building::init(Code::Barrack, level, 3);
}

// Rebuilds the queue from the stored record, whose lastActionTime holds the seconds left here.
// Reading ends at the first slot that is empty or holds no small soldier.
void Barrack::initData() {
    refreshSoldierQueue();
    m_trainLeftTime = m_dto.lastActionTime;
    m_trainQueue.clear();
    for (const auto& slot : m_dto.trainQueue) {
        if (slot.empty() || !Const::isSmallSoldier(slot.begin()->first)) break;
        m_trainQueue.push_back({slot.begin()->first, slot.begin()->second});
    }
    // A held soldier is recorded apart from the queue, so he is put back at its head. With 3 of
    // kind A queued, a held A makes it 4 of A; a held B goes in front as an entry of 1.
    const int held = m_dto.flagBuildOneMoreSoldier;
    const bool holds = Const::isSmallSoldier(held);
    if (holds) {
        if (m_trainQueue.empty() || m_trainQueue.front().first != held) {
            m_trainQueue.insert(m_trainQueue.begin(), {held, 0});
        }
        ++m_trainQueue.front().second;
    }
    m_stopFlag = holds || m_trainQueue.empty();
    if (m_trainQueue.empty()) m_trainLeftTime = 0;
    restartCount();
    if (vars().m_flagBeginner) m_beginnerTrainCount = troopsLayer().getNowSoldierSpace() + getCurrentTrainingSpace();
    initTimer();
}

void Barrack::initTimer() {
    workChanged();
    refreshAllBarrackStatus();
}

// Without a held soldier only the status bubbles are refreshed. finishHead tests the room again,
// so a call that comes with too little room leaves him held.
void Barrack::refreshTimer(int64_t roomSince) {
    if (m_stopFlag && !m_trainQueue.empty()) {
        resumeFrom(roomSince);
        finishHead();
    }
    refreshAllBarrackStatus();
}

void Barrack::refreshAllBarrackStatus() {
    for (Building* barrack : troopsLayer().getBuildingsByCode(Code::Barrack)) {
        static_cast<Barrack*>(barrack)->refreshStatus();
    }
}

void Barrack::refreshSoldierQueue() {
    m_canTrainSoldiers = PlayerTables::getSoldierQueueByPassCheckpoint(playerDto().m_passingCheckpoint);
}

std::optional<TrainingBuilding::Job> Barrack::currentJob() const {
    // The flag is also set for an empty queue, so front() is reached only when there is an entry.
    if (m_stopFlag) return std::nullopt;
    const int code = m_trainQueue.front().first;
    return Job{code, playerRow(code).trainingTime, std::max(0, m_trainLeftTime - leftTrainTimeExceptTheFirst())};
}

std::vector<std::map<int, int>> Barrack::queueAsRecord() const {
    std::vector<std::map<int, int>> record;
    for (const auto [code, count] : m_trainQueue) record.push_back({{code, count}});
    return record;
}

SpeedBonus::Pace Barrack::trainingPace(int code) {
    return SpeedBonus::barrackPace(playerDto().m_newbieTime,
                                   PlayerTables::getVipSpeedXbyType(VipSpeed::Training, code));
}

int Barrack::getTrainingSpeedX(int code) {
    return trainingPace(code).at(serverMilliseconds());
}

// Sums the full time of all queued soldiers less one of the first kind. With 3 soldiers of 20
// seconds and then 2 of 30, that is 60 + 60 - 20 = 100; the first is done once m_trainLeftTime has
// fallen to 100.
int Barrack::leftTrainTimeExceptTheFirst() const {
    if (m_trainQueue.empty()) return 0;
    int seconds = -playerRow(m_trainQueue.front().first).trainingTime;
    for (const auto [code, count] : m_trainQueue) seconds += count * playerRow(code).trainingTime;
    return seconds;
}

int Barrack::getCurrentTrainingSpace() const {
    int space = 0;
    for (const auto [code, count] : m_trainQueue) space += count * playerRow(code).housingSpace;
    return space;
}

std::string_view Barrack::statusKey() const {
    if (!m_trainQueue.empty()) return m_stopFlag ? "barrack.stop" : "";
    return troopsLayer().getNowSoldierSpace() < troopsLayer().getMaxSoldierSpace() ? "barrack.toTrain" : "";
}

void Barrack::trainningtimeloop(int seconds) {
    m_trainLeftTime = std::max(0, m_trainLeftTime - seconds);
    // Research can change the training times under a running queue.
    if (m_trainLeftTime > leftTrainTimeExceptTheFirst()) return;
    // A burst still held back would find the server's queue run empty, and its countdown behind this one.
    sendSoldier();
    finishHead();
}

// The barracks share the camps, so what fell due since the last count joins the army in the order it fell due, as on
// the server, whichever barracks counts first.
void Barrack::beforeCounting(int64_t until) {
    while (true) {
        Barrack* first = nullptr;
        // The limit shrinks to the earliest moment found so far. On a tie the barrack listed first
        // goes first, and the search starts over after each one, since finishing it changes what
        // is due.
        int64_t moment = until;
        for (Building* building : troopsLayer().getBuildingsByCode(Code::Barrack)) {
            auto* barrack = static_cast<Barrack*>(building);
            if (const auto due = barrack->dueBy(moment); due && (!first || *due < moment)) {
                first = barrack;
                moment = *due;
            }
        }
        if (!first) return;
        first->finishDue(moment);
    }
}

bool Barrack::headFits() const {
    return troopsLayer().getNowSoldierSpace() + playerRow(m_trainQueue.front().first).housingSpace <=
           troopsLayer().getMaxSoldierSpace();
}

// Needs a queue that is not empty. When the soldier does not fit, he stays at the head and the
// flag holds the queue; otherwise he joins the army before his entry is counted down, because the
// entry supplies his code.
void Barrack::finishHead() {
    m_stopFlag = !headFits();
    if (!m_stopFlag) {
        troopsLayer().add1Soldier(m_trainQueue.front().first, m_aiId);
        takeFromQueue(0);
    }
    initTimer();
    if (auto* panel = dynamic_cast<BarrackPanel*>(window())) panel->soldierFinished();
    Notifications::post(kArmyChanged);
}

// Leaves m_trainLeftTime alone while entries remain, so a caller that removes unfinished training
// must subtract it first.
void Barrack::takeFromQueue(size_t index) {
    if (--m_trainQueue[index].second <= 0) m_trainQueue.erase(m_trainQueue.begin() + index);
    if (!m_trainQueue.empty()) return;
    m_stopFlag = true;
    m_trainLeftTime = 0;
}

void Barrack::doHandleSoldierTouch() {
    const int code = m_canTrainSoldiers.at(readPendingAction().value).first;
    order(code);
    if (vars().m_flagBeginner) ++m_beginnerTrainCount;
    // Only an empty queue is started here. A queue held up by full camps stays held when another
    // soldier is ordered.
    if (m_trainQueue.empty()) m_stopFlag = false;
    addOne(m_trainQueue, code);
    m_trainLeftTime += playerRow(code).trainingTime;
    workChanged();
}

// The first press goes out at once, and presses of the same kind soon after it are held until none
// has come for kBatchMs. With presses at 0, 200 and 400 ms, one soldier is sent at 0 and the other
// two together at 900. While something is waiting, a press of another kind waits with it.
void Barrack::order(int code) {
    const bool continuesBurst =
        !m_sendQueue.empty() || (code == m_lastSentCode && Clock::milliseconds() - m_lastSendTime < kBatchMs);
    addOne(m_sendQueue, code);
    if (!continuesBurst) return sendSoldier();
    unschedule(&Barrack::sendSoldier);
    scheduleOnce(&Barrack::sendSoldier, kBatchMs / 1000.0f);
}

void Barrack::sendSoldier() {
    unschedule(&Barrack::sendSoldier);
    // The waiting list is emptied before the requests go out, so no order can be sent twice. With
    // nothing waiting the call does nothing.
    for (const auto [code, count] : std::exchange(m_sendQueue, {})) {
        Log::write("addSoldiersToTrainQueue m_sendQueue[i].first is {},m_sendQueue[i].second is {}", code, count);
        DataInteraction::getInstance()->addSoldiersToTrainQueue(getUid(), code, count);
        m_lastSentCode = code;
        m_lastSendTime = Clock::milliseconds();
    }
}

void Barrack::removeOne(size_t index) {
    // A held queue icon asks once.
    if (Navigator::hasValidateBoxing()) return;
    const int code = m_trainQueue.at(index).first;
    // The queue may move on while the question is open: the soldier's kind is looked up again.
    const Callback goOn{this, [this, code] {
                            const auto entry = std::ranges::find(m_trainQueue, code, &ValuePair::first);
                            if (entry != m_trainQueue.end())
                                refundOne(static_cast<size_t>(entry - m_trainQueue.begin()));
                        }};
    // When the player has to be asked, goOn makes the refund later; otherwise it is made right
    // here.
    if (!ResourceUsingForm::getInstance()->warnIfOverflowing(ResourceType::Food, playerRow(code).training.amount, goOn,
                                                             ResourceUsingForm::Receiving::Refund)) {
        refundOne(index);
    }
}

void Barrack::refundOne(size_t index) {
    const auto [code, count] = m_trainQueue.at(index);
    const UnitRow row = playerRow(code);
    // Orders still held back go out first, so the server knows of the soldier before it is told to
    // remove him.
    sendSoldier();
    DataInteraction::getInstance()->subSoldiersFromTrainQueue(getUid(), code, 1);
    ResourceUsingForm::getInstance()->addResource(ResourceType::Food, row.training.amount);
    // The last of the first kind takes his progress with him: with 5 of his 20 seconds left and 60
    // for the rest, 65 becomes 60. In the other case the full time comes off, so with 2 of 20
    // seconds and 35 left, 15 remain and the progress passes to the next soldier.
    if (index == 0 && count == 1) {
        // The next kind starts from the beginning.
        m_trainLeftTime = leftTrainTimeExceptTheFirst();
        // Removing a held soldier frees the queue. This has to come before takeFromQueue, which
        // sets the flag again if nothing is left.
        m_stopFlag = false;
        restartCount();
    } else {
        m_trainLeftTime = std::max(0, m_trainLeftTime - row.trainingTime);
    }
    takeFromQueue(index);
    workChanged();
}

void Barrack::finishAll() {
    sendSoldier();
    // The remaining time is sent before the loop, which sets it to 0 when the queue runs empty.
    DataInteraction::getInstance()->requestFastTrainingSoldier(getUid(), m_trainLeftTime);
    while (!m_trainQueue.empty()) {
        troopsLayer().add1Soldier(m_trainQueue.front().first, m_aiId);
        takeFromQueue(0);
    }
    initTimer();
}

void Barrack::updateOK(Node* sender) {
    TrainingBuilding::updateOK(sender);
    // The bonus is added only when a barrack reaches this point at level 1 and is the only one in
    // town.
    if (m_level == 1 && troopsLayer().getBuildingsByCode(Code::Barrack).size() == 1) {
        addFightingPower(unitRow(Code::Knifer, 1).combatPower);
    }
    refreshSoldierQueue();
    refreshAllBarrackStatus();
}
