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
constexpr _RankingReward kBonuses[] = {{.value = 3, .itemCode = 25006, .itemCount = 5},
                                       {.value = 5, .itemCode = 25015, .itemCount = 5},
                                       {.value = 7, .itemCode = 25019, .itemCount = 5}};

bool holds(const std::vector<int>& list, int value) {
    return std::ranges::count(list, value) > 0;
}

SignInWeek& thisWeek(Player& player) {
    const int monday = timeOfDay(now(), 0, 1 - Activities::weekday(now()));
    if (player.activities.week.monday < monday) player.activities.week = {.monday = monday};
    return player.activities.week;
}

reply::Rewards rewards(World&, Player& player) {
    const SignInWeek& week = thisWeek(player);
    reply::Rewards list;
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
    if (reward.silver > 0) gain(player, ResourceType::Silver, reward.silver * player.townHallLevel());
    if (reward.food > 0) gain(player, ResourceType::Food, reward.food * player.townHallLevel());
    if (reward.itemCount > 0) grantItems(player, reward.itemCode, reward.itemCount);
}

// The day of a reward kind, which must be one of this week's up to today.
int dayOf(int kind) {
    require(kind >= RewardKind::FirstSignDay && kind < RewardKind::FirstSignDay + Activities::weekday(now()),
            ErrorId::BadData);
    return kind - RewardKind::FirstSignDay + 1;
}

void sign(Player& player, int day) {
    require(!holds(thisWeek(player).days, day), ErrorId::BadData);
    thisWeek(player).days.push_back(day);
    pay(player, kDays[day - 1]);
}

void claimBonus(Player& player, int daysNeeded) {
    SignInWeek& week = thisWeek(player);
    const _RankingReward* bonus = std::ranges::find(kBonuses, daysNeeded, &_RankingReward::value);
    require(bonus != std::end(kBonuses) && std::ssize(week.days) >= daysNeeded && !holds(week.bonuses, daysNeeded),
            ErrorId::BadData);
    week.bonuses.push_back(daysNeeded);
    pay(player, *bonus);
}

void claimReward(Call& call, const request::ClaimReward& order) {
    if (order.kind == RewardKind::WeekBonus) {
        claimBonus(call.player, order.value);
    } else {
        require(dayOf(order.kind) == Activities::weekday(now()), ErrorId::BadData);
        sign(call.player, dayOf(order.kind));
    }
    call.replyState(Reply::Rewards);
}

void reSign(Call& call, const request::ReSign& order) {
    spend(call.world, call.player, {ResourceType::Yuanbao, Activities::reSignPrice(thisWeek(call.player).reSigns++)});
    sign(call.player, dayOf(order.value));
}

int& lastEaten(Player& player, Meal meal) {
    return meal == Meal::Lunch ? player.activities.lunchDay : player.activities.dinnerDay;
}

bool hasEaten(Player& player, Meal meal) {
    return lastEaten(player, meal) == Activities::beijingDay(now());
}

void eat(Call& call, const request::HaveMeal&) {
    constexpr int kGraceSeconds = 10;  // for a request sent in the last moment
    Meal meal = Activities::mealServedAt(now());
    if (meal == Meal::None) meal = Activities::mealServedAt(now() - kGraceSeconds);
    require(meal != Meal::None && !hasEaten(call.player, meal), ErrorId::BadData);
    lastEaten(call.player, meal) = Activities::beijingDay(now());
    changeStamina(call.player, constant("physicalpower"));
}

void callToMeal(World& world, Player& player) {
    const Meal meal = Activities::mealServedAt(now());
    if (meal == Meal::None || !world.session(player) || !player.guide.finished || hasEaten(player, meal)) return;
    if (now() - player.activities.mealCalledAt < Activities::kMealHours * kHour) return;
    player.activities.mealCalledAt = now();
    world.push(player, reply::ScrollNotice{"notice.meal"});
}

void describe(World&, Player& player, PlayerDto& dto) {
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
