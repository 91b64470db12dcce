/*
 * Works out the activity centre's days, weeks and meals from a moment in seconds, and which mails
 * count as unread. Days and weeks follow the local time zone through engine::Clock; meals use
 * plain arithmetic on a fixed offset, so the device's time zone cannot shift them. Nothing is kept
 * between calls.
 */
#include "data/rules/Activities.h"

#include <algorithm>

#include "engine/base/Clock.h"
#include "net/wire/SocialRecords.h"

namespace Activities {
namespace {

constexpr int kHour = 3600;
constexpr int kHoursInDay = 24;

// Moment 57600 gives 16 + 8 = 24, which beijingHour turns into hour 0 and beijingDay into day 1.
int beijingHoursSince1970(int moment) {
    constexpr int kHoursEastOfUtc = 8;
    return moment / kHour + kHoursEastOfUtc;
}

}  // namespace

int weekday(int moment) {
    const int daysSinceSunday = engine::Clock::localTime(moment).tm_wday;
    return daysSinceSunday == 0 ? kDaysInWeek : daysSinceSunday;
}

int weekStart(int moment) {
    std::tm fields = engine::Clock::localTime(moment);
    // A Wednesday is 3 and goes back 2 days. Early in a month this reaches 0 or less, which
    // fromLocalTime has to carry into the month before.
    fields.tm_mday -= weekday(moment) - 1;
    fields.tm_hour = fields.tm_min = fields.tm_sec = 0;
    // Summer time may differ between that midnight and the given moment, so the conversion must
    // decide it afresh.
    fields.tm_isdst = -1;
    return static_cast<int>(engine::Clock::fromLocalTime(fields));
}

int dayStart(int moment) {
    std::tm fields = engine::Clock::localTime(moment);
    fields.tm_hour = fields.tm_min = fields.tm_sec = 0;
    fields.tm_isdst = -1;
    return static_cast<int>(engine::Clock::fromLocalTime(fields));
}

const MonthCard* findMonthCard(int code) {
    const auto found = std::ranges::find(kMonthCards, code, &MonthCard::code);
    return found == kMonthCards.end() ? nullptr : &*found;
}

int beijingHour(int moment) {
    return beijingHoursSince1970(moment) % kHoursInDay;
}

int beijingDay(int moment) {
    return beijingHoursSince1970(moment) / kHoursInDay;
}

Meal mealServedAt(int moment) {
    for (const Meal meal : {Meal::Lunch, Meal::Dinner}) {
        // Passes for 0 and 1 only: lunch at 12 and 13, dinner at 18 and 19.
        const int hoursOpen = beijingHour(moment) - openingHour(meal);
        if (hoursOpen >= 0 && hoursOpen < kMealHours) return meal;
    }
    return Meal::None;
}

bool countsAsUnread(const _SystemMessage& mail) {
    return mail.exp || mail.silver || mail.food || mail.gold || mail.gloryCoin || mail.heroCoin ||
           mail.type == MailType::Gift || mail.type == MailType::SpendingGift;
}

}  // namespace Activities
