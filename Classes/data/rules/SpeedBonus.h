#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <vector>

// Speed factors above 1 add up; without any the speed is 1.
template <class Factor>
Factor addedUp(std::initializer_list<Factor> factors) {
    Factor sum = 0;
    for (const Factor factor : factors) sum += factor > 1 ? factor : 0;
    return sum > 1 ? sum : 1;
}

namespace SpeedBonus {

// The kinds of the activity table's speed-ups.
constexpr int kBarrack = 2;
constexpr int kSpellForge = 3;
constexpr int kLab = 4;

// How long a player's training runs at the newcomer's factor, in seconds.
constexpr int kNewcomerSeconds = 2 * 24 * 3600;

// The training factor of a player's first two days.
int newcomer(int64_t secondsSinceStart);

// How many seconds a barracks' countdown counts each second, from the player's age in seconds and the factors of the
// activity and of the VIP level. Both ends count and price a queue by it.
inline int barrack(int64_t secondsSinceStart, int activity, int vip) {
    return addedUp({newcomer(secondsSinceStart), activity, vip});
}

// The same for the spell forge and the laboratory, which have no newcomer's factor.
inline int workshop(int activity, int vip) {
    return addedUp({activity, vip});
}

// An activity's speed-up of one kind of work, from its first second to its last (server seconds).
struct Boost {
    int64_t from = 0;
    int64_t until = 0;
    int factor = 1;
};

// The speed-ups of a kind in the activity table, in its order.
std::vector<Boost> boosts(int kind);

// How fast a countdown counts as time goes on: the factors add up as `barrack` and `workshop` add them, and change
// only where the newcomer's two days end or an activity begins or ends. Moments are the server's, in milliseconds;
// work is counted in seconds at plain speed. Both ends count the queues and the laboratory by it, so that a span
// counted at once (a player away, a window minimised) comes to what it would come to second by second.
class Pace {
public:
    // Plain speed.
    Pace() = default;
    // A barracks' pace names when its player's two days began (server seconds), a spell forge's or a laboratory's
    // none. Of boosts that run at the same moment the first counts, as in the activity table.
    Pace(std::optional<int64_t> newcomerSince, const std::vector<Boost>& boosts, int vip);

    // The seconds of work counted each second at a moment.
    int at(int64_t moment) const;
    // The whole seconds of work counted from one moment to another; 0 when the second is not later.
    int secondsBetween(int64_t from, int64_t until) const;
    // The first moment by which `seconds` of work counted from `from` are done.
    int64_t momentAfter(int64_t from, int seconds) const;

private:
    struct Step {
        int64_t from;  // milliseconds
        int speed;
    };
    std::vector<Step> m_steps{{std::numeric_limits<int64_t>::min(), 1}};  // by time, each until the next
};

// The pace of a barracks training a soldier whose VIP factor is `vip`, for a player whose two days began at
// `newcomerSince` (server seconds).
Pace barrackPace(int64_t newcomerSince, int vip);
// The spell forge's (kSpellForge) or the laboratory's (kLab).
Pace workshopPace(int kind, int vip);

}  // namespace SpeedBonus
