#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Node.h"

namespace engine {

// Times that differ by less than this count as equal, so that sixty steps make exactly a second.
inline constexpr float kTimeTolerance = 1e-4f;

// An action under way on a node. The node and the scheduler share it; either ends it by setting `over`.
struct ActionRun {
    Node* node = nullptr;
    int tag = kNoTag;
    bool over = false;
    Action::Stepper stepper;
};

// A schedule or a per-frame update of a node, shared in the same way.
struct Timer {
    Node* node = nullptr;
    std::string key;
    std::function<void(float)> function;
    bool over = false;
    float interval = 0;
    int repeats = kForever;
    double wait = 0;  // from the last call's due time to the next
    double elapsed = 0;
    float sinceLastCall = 0;
};

// The engine's own list of everything that happens in a frame.
class Scheduler {
public:
    static Scheduler& get();

    // The one call that is safe on any thread.
    void post(std::function<void()> function);
    void addAction(std::shared_ptr<ActionRun> run) { m_actions.push_back(std::move(run)); }
    void addUpdate(std::shared_ptr<Timer> update) { m_updates.push_back(std::move(update)); }
    void addTimer(std::shared_ptr<Timer> timer) { m_timers.push_back(std::move(timer)); }

    // What is added during a step first runs in the next. With `onlyBelow`, only nodes below it step.
    void step(float dt, const Node* onlyBelow);

private:
    void runPosted();
    static void stepAction(ActionRun& run, float dt);
    static void stepTimer(Timer& timer, float dt);

    std::mutex m_postedMutex;
    std::vector<std::function<void()>> m_posted;
    std::vector<std::shared_ptr<ActionRun>> m_actions;
    std::vector<std::shared_ptr<Timer>> m_updates;
    std::vector<std::shared_ptr<Timer>> m_timers;
};

}  // namespace engine
