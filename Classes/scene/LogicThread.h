#pragma once

#include <deque>

// The logic tick, run once a frame on the engine thread. It is the switch that lets combat think; it hides the units
// that are off screen, clears away the dead and measures the frame rate.
// To stop combat, disable it and wait until it is no longer busy.
class LogicThread {
public:
    static LogicThread* getInstance();

    void init();
    void doProcess();

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isBusy() const { return m_busy; }

    int getAveFrameRate() const;
    void setAveFrameRate(int rate);

private:
    static constexpr int kFirstIntervalMs = 25;

    void cullBuildings();
    void sweepSoldiers(int now);
    int intervalInWar() const;

    bool m_enabled = true;
    bool m_busy = false;
    int m_lastTick = 0;
    int m_interval = kFirstIntervalMs;  // the least milliseconds between full passes while the map moves
    std::deque<int> m_frameRates;
    int m_frameRateSum = 0;
};
