#pragma once

namespace server {

inline constexpr int kMinute = 60;
inline constexpr int kHour = 60 * kMinute;
inline constexpr int kDay = 24 * kHour;

// The server's clock, in seconds since 1970.
int now();
// An hour, in the server's time zone, of the day that holds `moment` or of a day some days after it.
int timeOfDay(int moment, int hour = 0, int daysLater = 0);
// A claim sent a moment before midnight may arrive after it: what the day that began at `dayStart` allowed is still
// honoured for the clock's slack after that day ended.
bool isStillHonoured(int dayStart);

}  // namespace server
