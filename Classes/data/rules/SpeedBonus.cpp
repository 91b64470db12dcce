/*
 * Turns the activity table's speed-ups and a newcomer's first days into a step function of speed
 * over time, and sums work along it. The `Pace` constructor samples the speed in whole seconds but
 * stores the steps in milliseconds. Its queries find the step that holds a moment and read it or
 * walk on from there; the first step starts at the lowest int64, so there is one for any moment.
 */
#include "data/rules/SpeedBonus.h"

#include <algorithm>
#include <limits>

#include "data/tables/Infos.h"

namespace SpeedBonus {
namespace {

constexpr int64_t kMillisecondsPerSecond = 1000;

}  // namespace

int newcomer(int64_t secondsSinceStart) {
    return secondsSinceStart < kNewcomerSeconds ? infos().vrlConst->getConstValue("trainningSpeedUpTimeInTwoDays") : 1;
}

std::vector<Boost> boosts(int kind) {
    std::vector<Boost> list;
    for (const ActivityData& row : infos().activityInfo->getActivityDataListByType(ActivityKind::SpeedUp)) {
        for (const _SpeedUpItem& speedUp : row.speedUps) {
            if (speedUp.code == kind) list.push_back({row.startTime, row.endTime, speedUp.factor});
        }
    }
    return list;
}

Pace::Pace(std::optional<int64_t> newcomerSince, const std::vector<Boost>& boosts, int vip) {
    // In whole seconds, as the activity table and the two days are.
    const auto speedAt = [&](int64_t second) {
        const auto running = std::ranges::find_if(
            boosts, [second](const Boost& boost) { return boost.from <= second && second <= boost.until; });
        const int activity = running == boosts.end() ? 1 : running->factor;
        return newcomerSince ? barrack(second - *newcomerSince, activity, vip) : workshop(activity, vip);
    };
    std::vector<int64_t> changes;
    if (newcomerSince) changes.push_back(*newcomerSince + kNewcomerSeconds);
    for (const Boost& boost : boosts) {
        changes.push_back(boost.from);
        // `until` is itself still sped up, so the change falls one second later: a boost from 100
        // to 199 changes the speed at 100 and at 200.
        changes.push_back(boost.until + 1);
    }
    std::ranges::sort(changes);
    // The opening speed is sampled one second before the earliest change. Without changes the
    // speed is constant, and any second will do.
    m_steps = {{std::numeric_limits<int64_t>::min(), speedAt(changes.empty() ? 0 : changes.front() - 1)}};
    for (const int64_t second : changes) {
        // Changes that leave the speed as it was, duplicates among them, add no step.
        if (const int speed = speedAt(second); speed != m_steps.back().speed) {
            m_steps.push_back({second * kMillisecondsPerSecond, speed});
        }
    }
}

int Pace::at(int64_t moment) const {
    return std::prev(std::ranges::upper_bound(m_steps, moment, {}, &Step::from))->speed;
}

int Pace::secondsBetween(int64_t from, int64_t until) const {
    int64_t work = 0;  // in milliseconds at plain speed
    for (auto step = std::prev(std::ranges::upper_bound(m_steps, from, {}, &Step::from)); step != m_steps.end();
         ++step) {
        const int64_t start = std::max(from, step->from);
        const int64_t end = std::next(step) == m_steps.end() ? until : std::min(until, std::next(step)->from);
        // Also ends the walk at once when `until` is not later than `from`.
        if (end <= start) break;
        work += (end - start) * step->speed;
    }
    return static_cast<int>(std::min<int64_t>(work / kMillisecondsPerSecond, std::numeric_limits<int>::max()));
}

int64_t Pace::momentAfter(int64_t from, int seconds) const {
    int64_t work = int64_t{std::max(seconds, 0)} * kMillisecondsPerSecond;
    auto step = std::prev(std::ranges::upper_bound(m_steps, from, {}, &Step::from));
    for (int64_t start = from;; start = (++step)->from) {
        // The last step has no end, so it can do all the remaining work and the loop stops there
        // at the latest.
        const int64_t doable = std::next(step) == m_steps.end() ? work : (std::next(step)->from - start) * step->speed;
        // Rounded up to the millisecond, so that the work is really done by then: one second of
        // work at speed 3 takes 334 ms.
        if (doable >= work) return start + (work + step->speed - 1) / step->speed;
        work -= doable;
    }
}

Pace barrackPace(int64_t newcomerSince, int vip) {
    return {newcomerSince, boosts(kBarrack), vip};
}

Pace workshopPace(int kind, int vip) {
    return {std::nullopt, boosts(kind), vip};
}

}  // namespace SpeedBonus
