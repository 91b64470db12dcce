// The week's sign-in and the day's two meals.
#include "data/rules/Activities.h"
#include "server/hero/Heroes.h"
#include "server/session/AllFeatures.h"
#include "server/world/Call.h"
#include "server/world/Rows.h"

namespace server {
namespace {

using Activities::Meal;

// From Monday on. Silver and food are for each level of the town hall.
constexpr _RankingReward kDays[] = {{.silver = 1000}, {.gold = 20},
                                    {.food = 1000},   {.itemCode = 25045, .itemCount = 5},
                                    {.gold = 40},     {.itemCode = 25008, .itemCount = 3},
                                    {.gold = 80}};
// `value` is the number of signed days a bonus needs. It is also what a claim sends and what
// SignInWeek::bonuses records, so two bonuses must not share it.
constexpr _RankingReward kBonuses[] = {{.value = 3, .itemCode = 25006, .itemCount = 5},
                                       {.value = 5, .itemCode = 25015, .itemCount = 5},
                                       {.value = 7, .itemCode = 25019, .itemCount = 5}};

bool holds(const std::vector<int>& list, int value) {
    return std::ranges::count(list, value) > 0;
}

// The signs of the week that holds `moment`: this week's, or the week before's, which a claim sent a moment before the
// week turned may still need.
SignInWeek& weekOf(Player& player, int moment) {
    ActivityState& state = player.activities;
    const int monday = Activities::weekStart(moment);
    // Turns the week when `moment` lies in a later one, so even a call that just reads may change
    // the state. After a long absence weekBefore holds an older week than the last, which is why
    // callers compare `monday` with the start of the week they mean.
    if (state.week.monday < monday) state.weekBefore = std::exchange(state.week, {.monday = monday});
    return monday < state.week.monday ? state.weekBefore : state.week;
}

SignInWeek& thisWeek(Player& player) {
    return weekOf(player, now());
}

reply::Rewards rewards(World&, Player& player) {
    const SignInWeek& week = thisWeek(player);
    reply::Rewards list;
    // `day` goes up inside holds(), after the kind has been worked out from it. The first round
    // gives FirstSignDay and looks for day 1. The reward is a copy, since the table is constant.
    for (int day = 1; _RankingReward reward : kDays) {
        reward.kind = RewardKind::FirstSignDay + day - 1;
        reward.claimed = holds(week.days, day++);
        list.items.push_back(reward);
    }
    for (_RankingReward reward : kBonuses) {
        reward.kind = RewardKind::WeekBonus;
        reward.claimed = holds(week.bonuses, reward.value);
        list.items.push_back(reward);
    }
    return list;
}

void pay(Player& player, const _RankingReward& reward) {
    gain(player, ResourceType::Yuanbao, reward.gold);
    // Silver and food grow with the town hall, gold and items do not: 1000 silver at level 5 pays
    // 5000.
    if (reward.silver > 0) gain(player, ResourceType::Silver, reward.silver * player.townHallLevel());
    if (reward.food > 0) gain(player, ResourceType::Food, reward.food * player.townHallLevel());
    if (reward.itemCount > 0) grantItems(player, reward.itemCode, reward.itemCount);
}

int dayOf(int kind) {
    return kind - RewardKind::FirstSignDay + 1;
}

// Whether the player may sign the day of a reward kind at `moment`: on that day, or later in its week for a price.
bool maySign(Player& player, int kind, int moment, bool later) {
    const int day = dayOf(kind);
    const int today = Activities::weekday(moment);
    const SignInWeek& week = weekOf(player, moment);
    // The Monday check refuses a stored week that is not the one of `moment`. The day is held
    // between 1 and today, at most 7, and sign() relies on that when it indexes kDays. On a
    // Wednesday a plain sign accepts day 3, a later one days 1 to 3.
    return week.monday == Activities::weekStart(moment) && day >= 1 && (later ? day <= today : day == today) &&
           !holds(week.days, day);
}

const _RankingReward* bonusFor(int daysNeeded) {
    const _RankingReward* bonus = std::ranges::find(kBonuses, daysNeeded, &_RankingReward::value);
    return bonus == std::end(kBonuses) ? nullptr : bonus;
}

bool mayClaimBonus(Player& player, int daysNeeded, int moment) {
    const SignInWeek& week = weekOf(player, moment);
    // The number comes from the client, so bonusFor first refuses one that no bonus has, such as
    // 4. Days signed later for a price count like the others.
    return bonusFor(daysNeeded) && week.monday == Activities::weekStart(moment) &&
           std::ssize(week.days) >= daysNeeded && !holds(week.bonuses, daysNeeded);
}

// A claim is judged now, or, for the clock's slack after midnight, at the last moment of the day before, in which it
// may have been sent.
int judgedAt(const std::function<bool(int)>& allows) {
    // On a Monday just after midnight a claim for Sunday fails here, as today is day 1. Judged at
    // Sunday's last second it is day 7 of the week before, and may pass. Callers must go on with
    // the returned moment, or the claim would be recorded in the wrong week.
    if (allows(now())) return now();
    const int lastMoment = timeOfDay(now()) - 1;
    require(isStillHonoured(timeOfDay(lastMoment)) && allows(lastMoment), ErrorId::BadData);
    return lastMoment;
}

// Expects a kind that maySign has accepted for the same moment; the day is not checked again.
void sign(Player& player, int kind, int moment) {
    weekOf(player, moment).days.push_back(dayOf(kind));
    pay(player, kDays[dayOf(kind) - 1]);
}

void claimReward(Call& call, const request::ClaimReward& order) {
    Player& player = call.player;
    if (order.kind == RewardKind::WeekBonus) {
        const int moment = judgedAt([&](int at) { return mayClaimBonus(player, order.value, at); });
        // Recorded in the week the claim was judged in, which may be the week before.
        weekOf(player, moment).bonuses.push_back(order.value);
        pay(player, *bonusFor(order.value));
    } else {
        sign(player, order.kind, judgedAt([&](int at) { return maySign(player, order.kind, at, false); }));
    }
    call.replyState(Reply::Rewards);
}

void reSign(Call& call, const request::ReSign& order) {
    Player& player = call.player;
    const int moment = judgedAt([&](int at) { return maySign(player, order.value, at, true); });
    // The price rises with the re-signs of the judged week, the first costing reSignPrice(0). A
    // new week starts with a count of 0.
    spend(call.world, player, {ResourceType::Yuanbao, Activities::reSignPrice(weekOf(player, moment).reSigns++)});
    sign(player, order.value, moment);
}

int& lastEaten(Player& player, Meal meal) {
    return meal == Meal::Lunch ? player.activities.lunchDay : player.activities.dinnerDay;
}

// The day of the last meal is stored, not a flag, so a new Beijing day makes both meals free again
// without a reset.
bool hasEaten(Player& player, Meal meal) {
    return lastEaten(player, meal) == Activities::beijingDay(now());
}

void eat(Call& call, const request::HaveMeal&) {
    constexpr int kGraceSeconds = 10;  // for a request sent in the last moment
    Meal meal = Activities::mealServedAt(now());
    // A request that comes 5 seconds after lunch has ended still counts as lunch; one that comes a
    // minute late finds no meal and is refused.
    if (meal == Meal::None) meal = Activities::mealServedAt(now() - kGraceSeconds);
    require(meal != Meal::None && !hasEaten(call.player, meal), ErrorId::BadData);
    lastEaten(call.player, meal) = Activities::beijingDay(now());
    changeStamina(call.player, constant("physicalpower"));
}

void callToMeal(World& world, Player& player) {
    const Meal meal = Activities::mealServedAt(now());
    if (meal == Meal::None || !world.session(player) || !player.guide.finished || hasEaten(player, meal)) return;
    // The check runs again as time passes, so a call made within the last kMealHours hours holds
    // back the next one.
    if (now() - player.activities.mealCalledAt < Activities::kMealHours * kHour) return;
    player.activities.mealCalledAt = now();
    world.push(player, reply::ScrollNotice{"notice.meal"});
}

void describe(World&, Player& player, PlayerDto& dto) {
    // thisWeek turns the week if needed, so the first record of a new week shows no signs and no
    // re-signs.
    dto.m_signCount = static_cast<int>(thisWeek(player).days.size());
    dto.m_reSignCount = thisWeek(player).reSigns;
    dto.m_lunchTaken = hasEaten(player, Meal::Lunch);
    dto.m_dinnerTaken = hasEaten(player, Meal::Dinner);
}

}  // namespace

void addSignIn(Features& features) {
    features.state(rewards);
    features.on(claimReward);
    features.on(reSign);
    features.on(eat);
    features.timePassed.add(callToMeal);
    features.playerRecord.add(describe);
}

}  // namespace server
