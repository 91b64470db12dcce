#pragma once

#include <algorithm>

// Finishing a wait at once for yuanbao. The client prices a wait by its own countdown when the player taps, the server
// by its own clock when the request comes.

// How far a client's countdown may run ahead of the server's clock, or behind it, in seconds.
inline constexpr int kClockSlack = 5;

namespace TimePrice {

// The seconds that a countdown counting `speed` of them each second runs through in the slack.
constexpr int slack(int speed) {
    return kClockSlack * std::max(speed, 1);
}

// The least that a client may have been asked for a wait that has `secondsLeft` on the server's countdown, counted at
// `speed`: nothing when the client's countdown may have run out already.
int least(int secondsLeft, int speed = 1);

}  // namespace TimePrice
