/*
 * Runs a frame's work in a fixed order: posted functions, then actions, per-frame updates and
 * timers. List lengths are read before anything runs, so additions wait for the next step.
 * Finished entries are only marked during the walk and erased after it, which keeps the indexes
 * valid.
 */
#include "engine/core/Scheduler.h"

#include "engine/base/Immortal.h"

namespace engine {
namespace {

bool isBelow(const Node* node, const Node* root) {
    while (node && node != root) node = node->getParent();
    return node != nullptr;
}

// Steps the first `count` entries, whose work may add more, and then drops those that are over.
template <class Entry, class Step>
void stepEach(std::vector<std::shared_ptr<Entry>>& entries, size_t count, const Node* onlyBelow, Step step) {
    for (size_t i = 0; i < count; ++i) {
        // Work may grow the vector and move its slots, but the entry stays put behind its shared
        // pointer.
        Entry& entry = *entries[i];
        if (entry.over || !entry.node->isRunning()) continue;
        if (!onlyBelow || isBelow(entry.node, onlyBelow)) step(entry);
    }
    std::erase_if(entries, [](const auto& entry) { return entry->over; });
}

}  // namespace

Scheduler& Scheduler::get() {
    return immortal<Scheduler>();
}

void Scheduler::post(std::function<void()> function) {
    const std::lock_guard lock(m_postedMutex);
    m_posted.push_back(std::move(function));
}

void Scheduler::step(float dt, const Node* onlyBelow) {
    const size_t actions = m_actions.size();
    const size_t updates = m_updates.size();
    const size_t timers = m_timers.size();
    runPosted();
    stepEach(m_actions, actions, onlyBelow, [dt](ActionRun& run) { stepAction(run, dt); });
    stepEach(m_updates, updates, onlyBelow, [dt](Timer& update) { update.node->update(dt); });
    stepEach(m_timers, timers, onlyBelow, [dt](Timer& timer) { stepTimer(timer, dt); });
}

void Scheduler::runPosted() {
    std::vector<std::function<void()>> calls;
    {
        const std::lock_guard lock(m_postedMutex);
        // Calling outside the lock lets a posted function post again without deadlock.
        calls.swap(m_posted);
    }
    for (const auto& call : calls) call();
}

void Scheduler::stepAction(ActionRun& run, float dt) {
    if (run.stepper(dt) == Action::kRunning) return;
    run.over = true;
    std::erase_if(run.node->m_actions, [](const auto& other) { return other->over; });
}

void Scheduler::stepTimer(Timer& timer, float dt) {
    timer.elapsed += dt;
    timer.sinceLastCall += dt;
    // With wait and interval 1 and elapsed 2.3 after a stall, one call is made and 0.3 carried. A
    // call made early within the tolerance carries a small negative remainder.
    if (timer.elapsed + kTimeTolerance < timer.wait) return;

    // The remainder is carried, but whole periods that a stall missed are not made up for.
    timer.elapsed = timer.interval > 0 ? std::fmod(timer.elapsed - timer.wait, timer.interval) : 0;
    timer.wait = timer.interval;
    // Repeats of 2 make three calls. The timer is over before its last call, so the function can
    // schedule itself anew.
    if (timer.repeats == 0) {
        timer.over = true;
        std::erase_if(timer.node->m_timers, [](const auto& other) { return other->over; });
    } else if (timer.repeats > 0) {
        --timer.repeats;
    }
    timer.function(std::exchange(timer.sinceLastCall, 0));
}

}  // namespace engine
