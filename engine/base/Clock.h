#pragma once

#include <cstdint>
#include <ctime>

// The one clock behind frames, timers and the calendar. It follows the system clock until a test takes it over.
// Safe on any thread.
namespace engine::Clock {

// Since 1970, UTC.
int64_t microseconds();
inline int64_t milliseconds() {
    return microseconds() / 1000;
}
inline int64_t seconds() {
    return microseconds() / 1'000'000;
}

// The calendar fields of a moment (seconds since 1970), in the device's time zone or in UTC.
std::tm localTime(int64_t moment);
std::tm utcTime(int64_t moment);
// The moment that calendar fields in the device's time zone name; fields out of range carry over.
int64_t fromLocalTime(std::tm fields);

// Stops the clock at a moment; from then on only these calls move it.
void set(int64_t microsecondsSince1970);
void advance(int64_t microseconds);
bool isStepped();
// Replaces the system's time zone.
void setUtcOffset(int secondsEastOfUtc);

}  // namespace engine::Clock
