#pragma once

#include "data/rules/ArmySpace.h"
#include "data/rules/ValuePair.h"
#include "units/buildings/TrainingBuilding.h"

// The spell forge. A spell takes its space from the moment it is queued until it is cast.
class Spell : public TrainingBuilding {
public:
    bool init(int level);

    void initData() override;
    std::optional<Job> currentJob() const override;
    std::vector<std::map<int, int>> queueAsRecord() const override;
    static SpeedBonus::Pace trainingPace(int code);
    // The seconds of production counted each second now.
    static int getTrainingSpeedX(int code);
    int getLeftTrainTimeExceptTheFirst() const;
    int finishedCount() const;
    bool hasRoom() const { return ArmySpace::forgeTakes(m_spellSpace, m_spellCapacity); }
    void refreshSpellQueue();

    // Queues the spell of the pending action, which has been paid for.
    void doHandleSoldierTouch();
    // Asks whether to cancel a queued spell for half its cost.
    void offerCancel(size_t position);
    // Finishes the whole queue, which has been paid for.
    void finishAll();

    void updateOK(Node* sender) override;

    std::vector<int> m_produceQueue;          // codes; the first is in production
    std::vector<ValuePair> m_trainedSpells;   // (code, count), by code
    std::vector<ValuePair> m_canTrainSpells;  // (code, unlocked)
    int m_trainLeftTime = 0;                  // for the whole queue
    int m_spellCapacity = 0;
    int m_spellSpace = 0;

private:
    Command command() const override { return {"main ui_r24_29c.png", "btn.spell"}; }
    SpeedBonus::Pace paceFor(int code) const override { return trainingPace(code); }
    std::string_view statusKey() const override;
    void trainningtimeloop(int seconds) override;

    void cancelTrainSpellBoxOKBtnCallBack();
    void finishHead();
    void sortTrainedQueue();

    int m_finishedSinceOffer = 0;  // production runs on under the cancel dialog
};
