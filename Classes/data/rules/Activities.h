#pragma once

#include <array>

struct _SystemMessage;

// The rules of the activity centre that client and server share. Moments are server seconds.
namespace Activities {

inline constexpr int kDaysInWeek = 7;
// The type of a gift table's item whose code is a resource type; the others are items.
inline constexpr int kResourceGift = 1;
// Yuanbao bought in one day, for each of the day's gifts.
inline constexpr std::array kRechargeTiers{100, 1000, 5000};

// 1 Monday to 7 Sunday, in the local time zone.
int weekday(int moment);
// The moment at which its week began: Monday's midnight, in the local time zone.
int weekStart(int moment);
// The moment at which its day began: midnight, in the local time zone. The day's top-up and daily tasks begin afresh
// then.
int dayStart(int moment);
constexpr int reSignPrice(int reSignsThisWeek) {
    return 20 << reSignsThisWeek;
}

struct MonthCard {
    int code;
    int price;  // in real money
    int atOnce;
    int daily;
};
inline constexpr std::array kMonthCards{MonthCard{10123, 30, 300, 50}, MonthCard{10124, 98, 980, 150}};
// Null for other goods.
const MonthCard* findMonthCard(int code);

inline constexpr int kElitePack = 10125;
inline constexpr int kLegendPack = 10126;
inline constexpr int kPeerlessPack = 10127;
constexpr bool isGiftPack(int code) {
    return code >= kElitePack && code <= kPeerlessPack;
}

// Meals follow Beijing time, wherever the player is.
enum class Meal { None, Lunch, Dinner };
inline constexpr int kMealHours = 2;
constexpr int openingHour(Meal meal) {
    return meal == Meal::Lunch ? 12 : 18;
}
int beijingHour(int moment);
// Counted from 1970.
int beijingDay(int moment);
Meal mealServedAt(int moment);

// What a time-limited activity counts.
enum Quest : int { RaidsWon = 1, HeroesOwned, TownHallLevel, FightingPower, SkillLevel };

// Whether a mail is part of the unread count while it waits. One that holds only items is not.
bool countsAsUnread(const _SystemMessage& mail);

}  // namespace Activities
