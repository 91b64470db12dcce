/*
 * Trains spells one after another and keeps the finished ones. The queue has a single clock,
 * m_trainLeftTime, covering all queued spells; the head's share is what remains after the full
 * times of the others. Training, cancelling and finishing must therefore keep the queue and the
 * clock in step. finishHead moves a spell from the queue to the trained list, and its callers
 * report the change through workChanged.
 */
#include "units/buildings/Spell.h"

#include <algorithm>

#include "data/PlayerTables.h"
#include "net/DataInteraction.h"
#include "net/DataPacket.h"
#include "net/Database.h"
#include "ui/ResourceUsingForm.h"
#include "ui/Ui.h"
#include "units/Surroundings.h"

namespace {

// A spell cancelled from the queue gives back half of the food it cost.
int foodBackOnCancel(int code) {
    // Whole-number division rounds down, so a cost of 75 gives back 37. The question and the
    // refund both use this figure.
    return TrainingBuilding::playerRow(code).training.amount / 2;
}

}  // namespace

bool Spell::init(int level) {
    if (!Building::init(Code::SpellForge, level, 3)) return false;
    m_spellCapacity = m_model.housingSpace;
    return true;
}

void Spell::initData() {
    refreshSpellQueue();
    m_produceQueue.clear();
    for (const auto& slot : m_dto.trainQueue) {
        // The order of the slots is the order of training; queueAsRecord writes the same shape,
        // one spell to a slot.
        for (const auto& [code, count] : slot) m_produceQueue.push_back(code);
    }
    m_trainLeftTime = m_produceQueue.empty() ? 0 : m_dto.lastActionTime;
    m_trainedSpells.clear();
    for (const auto& kind : Database::getInstance()->hasSpells) {
        for (const auto& [code, count] : kind) m_trainedSpells.push_back({code, count});
    }
    sortTrainedQueue();
    m_spellSpace = static_cast<int>(m_produceQueue.size()) + finishedCount();
    restartCount();
    workChanged();
}

void Spell::refreshSpellQueue() {
    m_canTrainSpells = PlayerTables::getSpellQueueByPassCheckpoint(playerDto().m_passingCheckpoint);
}

std::optional<TrainingBuilding::Job> Spell::currentJob() const {
    if (m_produceQueue.empty()) return std::nullopt;
    const int code = m_produceQueue.front();
    // With 650 seconds on the clock and 500 for the spells behind, the head has 150 left.
    return Job{code, playerRow(code).trainingTime, std::max(0, m_trainLeftTime - getLeftTrainTimeExceptTheFirst())};
}

std::vector<std::map<int, int>> Spell::queueAsRecord() const {
    std::vector<std::map<int, int>> record;
    for (const int code : m_produceQueue) record.push_back({{code, 1}});
    return record;
}

SpeedBonus::Pace Spell::trainingPace(int code) {
    return SpeedBonus::workshopPace(SpeedBonus::kSpellForge,
                                    PlayerTables::getVipSpeedXbyType(VipSpeed::Training, code));
}

int Spell::getTrainingSpeedX(int code) {
    return trainingPace(code).at(serverMilliseconds());
}

int Spell::getLeftTrainTimeExceptTheFirst() const {
    int seconds = 0;
    for (size_t i = 1; i < m_produceQueue.size(); ++i) seconds += playerRow(m_produceQueue[i]).trainingTime;
    return seconds;
}

int Spell::finishedCount() const {
    int total = 0;
    for (const auto [code, count] : m_trainedSpells) total += count;
    return total;
}

std::string_view Spell::statusKey() const {
    if (!m_produceQueue.empty()) return "";
    return hasRoom() ? "spell.toTrain" : "spell.full";
}

void Spell::trainningtimeloop(int seconds) {
    // The head is done once the clock falls to the total of the spells behind it: with 300 behind,
    // going from 310 to 300 finishes it. At most one spell finishes in a call.
    m_trainLeftTime = std::max(0, m_trainLeftTime - seconds);
    // Research can change the production times under a running queue.
    if (m_trainLeftTime > getLeftTrainTimeExceptTheFirst()) return;
    finishHead();
    workChanged();
    Notifications::post(kArmyChanged);
}

void Spell::finishHead() {
    const int code = m_produceQueue.front();
    m_produceQueue.erase(m_produceQueue.begin());
    ++m_finishedSinceOffer;
    addOne(m_trainedSpells, code);
    sortTrainedQueue();
    troopsLayer().add1Codes(code);
}

void Spell::sortTrainedQueue() {
    std::ranges::sort(m_trainedSpells, {}, &ValuePair::first);
}

void Spell::doHandleSoldierTouch() {
    // The pending value is an index into m_canTrainSpells, not a spell code; an index out of range
    // makes at throw.
    const int code = m_canTrainSpells.at(readPendingAction().value).first;
    DataInteraction::getInstance()->produceOneSpell(getUid(), code);
    m_spellSpace += playerRow(code).housingSpace;
    m_trainLeftTime += playerRow(code).trainingTime;
    m_produceQueue.push_back(code);
    workChanged();
}

void Spell::offerCancel(size_t position) {
    vars().m_shareDp = std::make_shared<DataPacket>(DataPacket::CancelOrUnlock, getUid(), static_cast<int>(position));
    m_finishedSinceOffer = 0;
    ResourceUsingForm::getInstance()->askBeforeGivingBack(
        ResourceType::Food, foodBackOnCancel(m_produceQueue.at(position)), tr("spell.cancel.title"), tr("spell.cancel"),
        {this, &Spell::cancelTrainSpellBoxOKBtnCallBack});
}

void Spell::cancelTrainSpellBoxOKBtnCallBack() {
    // Spells finished while the question was open have moved the rest forward: position 3 with one
    // finished is now 2. A negative result means that the spell itself is done, and nothing is
    // cancelled.
    const int position = readPendingAction().value - m_finishedSinceOffer;
    if (position < 0 || position >= std::ssize(m_produceQueue)) return;
    const int code = m_produceQueue[position];
    const UnitRow row = playerRow(code);
    m_spellSpace -= row.housingSpace;
    ResourceUsingForm::getInstance()->addResource(ResourceType::Food, foodBackOnCancel(code));
    DataInteraction::getInstance()->cancelProducingSpell(getUid(), code, position + 1);
    if (position == 0) {
        // Taken before the erase, the sum without the head is just what the remaining queue needs,
        // so the head's partly used time drops out.
        m_trainLeftTime = getLeftTrainTimeExceptTheFirst();
        restartCount();
    } else {
        // A spell behind the head has not begun, so its whole time comes off.
        m_trainLeftTime = std::max(0, m_trainLeftTime - row.trainingTime);
    }
    m_produceQueue.erase(m_produceQueue.begin() + position);
    workChanged();
}

void Spell::finishAll() {
    // The exchange hands over the seconds left and zeroes the clock in one step, before the queue
    // is emptied.
    DataInteraction::getInstance()->requestFastProducingSpell(getUid(), std::exchange(m_trainLeftTime, 0));
    while (!m_produceQueue.empty()) finishHead();
    workChanged();
}

void Spell::updateOK(Node* sender) {
    TrainingBuilding::updateOK(sender);
    // Added only at level 1, so later upgrades do not count this power again.
    if (m_level == 1) addFightingPower(unitRow(Code::RockSpell, 1).combatPower);
    refreshSpellQueue();
    m_spellCapacity = m_model.housingSpace;
    workChanged();
}
