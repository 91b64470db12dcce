#pragma once

#include "data/rules/BattleRecord.h"
#include "pub/Engine.h"

class BaseAI;
class SoldierBase;

// Fights a recorded raid again on the map: it deploys, casts and kills as the events say, one a frame, and nudges the
// soldiers back in line once a second. It lies on the top layer, which starts and stops it.
class ReplayPlayer : public Node {
public:
    bool init(BattleRecord record);
    void update(float dt) override;

private:
    void restoreHeroIds() const;
    void showTimeLeft(int elapsed);
    void play(const BattleRecord::Event& event);
    void followSample(int elapsed);
    void steer(const _replayRecordData& entry, const BattleRecord::Sample& next) const;
    BaseAI* findTarget(const std::string& target, int side) const;

    BattleRecord m_record;
    size_t m_nextEvent = 0;
    int m_start = 0;
    std::optional<int> m_lastSync;  // milliseconds into the replay
    std::optional<int> m_lastCountdown;
};
