/*
 * Answers the time from the system clock until set() is called, and from a stored moment
 * afterwards. Calendar conversions likewise use the system's zone until an offset replaces it. The
 * shared state is three atomics.
 */
#include "engine/base/Clock.h"

#include <atomic>
#include <chrono>
#include <limits>

namespace engine::Clock {
namespace {

// Marks that no offset was given; 0 would not do, since it is the offset of UTC itself.
constexpr int kSystemZone = std::numeric_limits<int>::min();

std::atomic<bool> stepped = false;
std::atomic<int64_t> steppedNow = 0;
std::atomic<int> utcOffset = kSystemZone;

}  // namespace

int64_t microseconds() {
    if (stepped) return steppedNow;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(now).count();
}

std::tm localTime(int64_t moment) {
    // With an offset of 3600, moment 0 is read as 3600 and gives 01:00.
    if (utcOffset != kSystemZone) return utcTime(moment + utcOffset);
    const std::time_t time = moment;
    std::tm fields{};
    localtime_r(&time, &fields);
    return fields;
}

std::tm utcTime(int64_t moment) {
    const std::time_t time = moment;
    std::tm fields{};
    gmtime_r(&time, &fields);
    return fields;
}

int64_t fromLocalTime(std::tm fields) {
    if (utcOffset != kSystemZone) return timegm(&fields) - utcOffset;
    // A negative flag makes mktime work out for itself whether daylight saving applies.
    fields.tm_isdst = -1;
    return std::mktime(&fields);
}

void set(int64_t microsecondsSince1970) {
    // The moment goes in before the flag, so a reader that sees the clock stepped also finds the
    // new moment.
    steppedNow = microsecondsSince1970;
    stepped = true;
}

void advance(int64_t microseconds) {
    steppedNow += microseconds;
}

bool isStepped() {
    return stepped;
}

void setUtcOffset(int secondsEastOfUtc) {
    utcOffset = secondsEastOfUtc;
}

}  // namespace engine::Clock
