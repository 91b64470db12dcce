#pragma once

#include <optional>

#include "data/rules/SpeedBonus.h"
#include "data/rules/ValuePair.h"
#include "data/tables/UnitRow.h"
#include "units/Building.h"

class ArmyWindow;

// A building that works against a countdown: the barracks, the lab and the spell forge. The building owns its queue
// and tells the server of every change; an open window only shows it. Seconds are those of plain speed, and a speed
// bonus makes them count faster. The countdown counts by the server's clock, as the server does, not by ticks: ticks
// stop while the game is in the background and come late after a long frame.
class TrainingBuilding : public Building {
public:
    // What is being worked on.
    struct Job {
        int code = 0;
        int totalSeconds = 0;
        int secondsLeft = 0;
    };
    // What a window has left in the pending-action packet.
    struct PendingAction {
        int value = 0;
        int extra = 0;
    };

    // The notification of a finished soldier or spell.
    static constexpr const char* kArmyChanged = "refreshSoldierScrollview";

    // The row of a soldier or spell at the level that the player has researched.
    static UnitRow playerRow(int code);
    static int64_t serverMilliseconds();
    static PendingAction readPendingAction();
    static void addFightingPower(int power);

    // Takes up the work that the server's records describe.
    virtual void initData() = 0;
    // Nothing while the building stands still.
    virtual std::optional<Job> currentJob() const = 0;
    // The queue as a server record holds it: {code: count} for each slot of a barracks, {code: 1} for each spell.
    virtual std::vector<std::map<int, int>> queueAsRecord() const { return m_dto.trainQueue; }
    // Counts what has passed at the pace so far, and then looks the speed bonuses up again.
    void refreshSpeed();
    int getSpeedUpTimes() const { return m_speedUpTimes; }
    // Shows or removes the tip over the building.
    void refreshStatus();

    void bindWindow(ArmyWindow* window);
    // Does nothing when another window has taken its place.
    void unbindWindow(const ArmyWindow* window);

    MenuButtons genMenuBtns() override;
    void setUpgradeFinishedTime(int seconds) override;
    void updateOK(Node* sender) override;

protected:
    struct Command {
        const char* picture;
        const char* captionKey;
    };

    // Counts one more of a code in a list of (code, count).
    static void addOne(std::vector<ValuePair>& counts, int code);

    virtual Command command() const = 0;
    virtual SpeedBonus::Pace paceFor(int code) const = 0;
    // The text key of the tip, or empty.
    virtual std::string_view statusKey() const = 0;
    // Seconds of work have passed, never more than the current job has left; a job that they end is finished here.
    virtual void trainningtimeloop(int seconds) = 0;

    // Brings the tick, the bar, the tip and the window in line with the current job.
    void workChanged();
    // The next job counts from now, not from the end of the one before.
    void restartCount() {
        m_countedUntil = serverMilliseconds();
        m_counting = false;
    }
    // The next job counts from a moment already past, as one that full camps held until then, but never from before
    // the count stopped nor from later than now.
    void resumeFrom(int64_t moment);
    ArmyWindow* window() const;
    // Before a count up to a moment: lets work elsewhere that fell due sooner end first.
    virtual void beforeCounting(int64_t) {}
    // The moment at which the current job ends, if that is no later than `until`.
    std::optional<int64_t> dueBy(int64_t until) const;
    // Ends the current job at the moment it fell due.
    void finishDue(int64_t due);

private:
    void followJob();
    void stopTraining() { unschedule(&TrainingBuilding::countUpToNow); }
    // Every frame. Each job that fell due since the last count ends at its own moment, and the next counts from there.
    void countUpToNow();
    void refreshCountdownProgress();

    Weak<ArmyWindow> m_window;
    SpeedBonus::Pace m_pace;
    int64_t m_countedUntil = 0;  // server milliseconds
    bool m_counting = false;     // the current job counts on from m_countedUntil
    int m_speedUpTimes = 1;
    int m_barCode = 0;
    std::string_view m_shownStatus;
};
