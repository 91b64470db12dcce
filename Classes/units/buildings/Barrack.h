#pragma once

#include "data/rules/ValuePair.h"
#include "units/buildings/TrainingBuilding.h"

// Trains soldiers one after another. A trained soldier for whom the camps have no room holds the queue up.
class Barrack : public TrainingBuilding {
public:
    // The army that the beginner guide has the player train.
    static constexpr int kGuideArmySpace = 20;

    bool init(int level);

    void initData() override;
    void initTimer();
    // Lets a held soldier go if there is room now. A camp that made the room finished at a moment (server milliseconds)
    // that may lie back, as when the window was minimised; the soldier went then.
    void refreshTimer(int64_t roomSince = serverMilliseconds());
    static void refreshAllBarrackStatus();

    std::optional<Job> currentJob() const override;
    std::vector<std::map<int, int>> queueAsRecord() const override;
    static SpeedBonus::Pace trainingPace(int code);
    // The seconds of training counted each second now.
    static int getTrainingSpeedX(int code);
    int leftTrainTimeExceptTheFirst() const;
    int getCurrentTrainingSpace() const;
    int getCapacity() const { return m_model.unitProduction; }
    void refreshSoldierQueue();

    // Queues the soldier of the pending action, who has been paid for.
    void doHandleSoldierTouch();
    // Takes one soldier off a queue entry and refunds him, once the player agrees when the food would not fit.
    void removeOne(size_t index);
    // Delivers the whole queue, which has been paid for.
    void finishAll();
    // Sends the orders that are waiting to go out together.
    void sendSoldier();

    void updateOK(Node* sender) override;

    std::vector<ValuePair> m_trainQueue;        // (code, count); the first is in training
    std::vector<ValuePair> m_canTrainSoldiers;  // (code, unlocked)
    int m_trainLeftTime = 0;                    // for the whole queue
    bool m_stopFlag = true;                     // the queue is empty or held up
    int m_beginnerTrainCount = 0;

private:
    void refundOne(size_t index);
    Command command() const override { return {"Interface_button_train.png", "btn.trainning"}; }
    SpeedBonus::Pace paceFor(int code) const override { return trainingPace(code); }
    std::string_view statusKey() const override;
    void trainningtimeloop(int seconds) override;
    void beforeCounting(int64_t until) override;

    void order(int code);
    bool headFits() const;
    void finishHead();
    void takeFromQueue(size_t index);

    std::vector<ValuePair> m_sendQueue;  // (code, count)
    int64_t m_lastSendTime = 0;          // milliseconds
    int m_lastSentCode = 0;
};
