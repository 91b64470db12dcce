/*
 * Reads the engine's clock and finds hours of a day through local calendar fields, so that a day
 * of 23 or 25 hours still ends at midnight.
 */
#include "server/world/Calendar.h"

#include "data/rules/TimePrice.h"
#include "engine/base/Clock.h"

namespace server {

int now() {
    return static_cast<int>(engine::Clock::seconds());
}

int timeOfDay(int moment, int hour, int daysLater) {
    std::tm fields = engine::Clock::localTime(moment);
    // May pass the month's end: 32 January has to come out as 1 February.
    fields.tm_mday += daysLater;
    fields.tm_hour = hour;
    fields.tm_min = fields.tm_sec = 0;
    // Leaves it to the conversion whether summer time applies on the resulting day.
    fields.tm_isdst = -1;
    return static_cast<int>(engine::Clock::fromLocalTime(fields));
}

bool isStillHonoured(int dayStart) {
    return dayStart != 0 && now() <= timeOfDay(dayStart, 0, 1) + kClockSlack;
}

}  // namespace server
