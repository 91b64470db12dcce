/*
 * Changes and measures what a player owns. stock picks the field, gain keeps it within its limits,
 * and spend checks the stock, deducts through gain and emits an event; payForTime settles its
 * price and ends in spend. The check has to precede the deduction, because gain would stop at 0
 * instead of refusing. Stamina below full is derived from the time at which it will be full, so
 * regainStamina must run before the number is used.
 */
#include "server/world/Economy.h"

#include <algorithm>
#include <limits>
#include <ranges>

#include "data/rules/Const.h"
#include "data/rules/FormulaUtil.h"
#include "data/rules/GuideAllowance.h"
#include "data/rules/HeroPower.h"
#include "data/rules/Storage.h"
#include "data/rules/TimePrice.h"
#include "data/tables/Infos.h"
#include "server/world/Refusal.h"
#include "server/world/Rows.h"
#include "server/world/World.h"

namespace server {
namespace {

constexpr int kMaxStamina = Stamina::kCeiling;
constexpr int kStaminaClockLead = 1;

// A table value below 1 counts as one minute, so a point always takes some time.
int minutesPerStamina() {
    return std::max(1, constant("perPhysicalAdd"));
}

int secondsPerStamina() {
    return minutesPerStamina() * kMinute;
}

// The client adds a level's power when its construction ends, so a first level that takes no time never counts.
int buildingPower(const Building& building) {
    // Level 0 has no finished level to count. If level 3 has a power of 50 and an instant first
    // level has 10, the building adds 40.
    if (building.level == 0 || Const::isObstaclesBuilding(building.code)) return 0;
    const buildingModelData& first = buildingRow(building.code, 1);
    const bool firstCounts = first.buildTime > 0 || building.code == Code::HeroCamp;
    return rowOf(building).combatPower - (firstCounts ? 0 : first.combatPower);
}

// A unit's first level counts once it is bought, or, for the first of its kind, once its building stands.
int unitPower(const Player& player, int code, int firstOfKind, int trainedIn) {
    // An unbought unit without a researched level adds 0: levelOf gives 1 for it, and the same row
    // is added and subtracted.
    const bool built = std::ranges::any_of(
        player.buildings, [&](const Building& building) { return building.code == trainedIn && building.level > 0; });
    const bool firstCounts = code == firstOfKind ? built : std::ranges::count(player.lab.bought, code) > 0;
    return unitRow(code, player.levelOf(code)).combatPower - (firstCounts ? 0 : unitRow(code, 1).combatPower);
}

}  // namespace

// Whatever is not silver is treated as food, so callers must pass one of the two.
int capacity(const Player& player, int resource) {
    const int code = resource == ResourceType::Silver ? Code::SilverStorage : Code::FoodStorage;
    auto levels = player.buildings |
                  std::views::filter([code](const Building& building) { return building.code == code; }) |
                  std::views::transform(&Building::level);
    return Storage::townCapacity(code, resource, levels);
}

// Writing through the reference bypasses the limits that gain applies. A resource without a field
// here refuses the request.
int& stock(Player& player, int resource) {
    switch (resource) {
        case ResourceType::Exp: return player.exp;
        case ResourceType::Yuanbao: return player.gold;
        case ResourceType::Silver: return player.silver;
        case ResourceType::Food: return player.food;
        case ResourceType::Glory: return player.glory;
        default: throw Refusal{ErrorId::BadData};
    }
}

void gain(Player& player, int resource, int amount) {
    const bool stored = resource == ResourceType::Silver || resource == ResourceType::Food;
    const int limit = stored ? capacity(player, resource) : std::numeric_limits<int>::max();
    int& held = stock(player, resource);
    // The sum is taken in 64 bits, since 2,000,000,000 + 500,000,000 would overflow an int before
    // the clamp could stop it. Negative amounts take away.
    held = static_cast<int>(std::clamp<int64_t>(int64_t{held} + amount, 0, limit));
}

void gainItem(Player& player, int code, int count) {
    if (count == 0) return;
    int& held = player.items[code];
    held = Const::isExpPill(code) ? std::min(held + count, Const::kMaxExpPills) : held + count;
}

void spend(World& world, Player& player, Price price) {
    // A negative price would add to the stock when gain deducts it.
    require(price.amount >= 0, ErrorId::BadData);
    if (price.amount == 0) return;
    const bool guided = !player.guide.finished;
    const int held = stock(player, price.resource);
    const bool lent = guided && GuideAllowance::lends(price.resource);
    // A lent resource may cover a price above the held stock; gain then stops at 0, and the event
    // below still carries the full price.
    require((lent ? GuideAllowance::available(held) : held) >= price.amount, ErrorId::NoResources);
    gain(player, price.resource, -price.amount);
    if (guided) GuideAllowance::topUp(player.silver, player.food);
    world.emit(player, {Event::Spent, price.resource, price.amount});
}

void payForTime(World& world, Player& player, const Wait& wait) {
    // With 100 seconds left and a slack of 5, naming 95 passes and naming 94 is refused.
    if (wait.named) require(*wait.named >= wait.secondsLeft - TimePrice::slack(wait.speed), ErrorId::ClockOutOfStep);
    const int asked = FormulaUtil::time2Yuanbao(std::max(wait.named.value_or(wait.secondsLeft), 0));
    // If 10 yuanbao are asked and the least price is 9, a player with 9 pays those 9, and one with
    // 8 is refused.
    require(player.gold >= std::min(asked, TimePrice::least(wait.secondsLeft, wait.speed)), ErrorId::NoResources);
    spend(world, player, {ResourceType::Yuanbao, std::min(asked, player.gold)});
}

// Stamina is brought up to date first, so that the change applies to the current number.
void changeStamina(Player& player, int amount) {
    regainStamina(player);
    const int before = player.stamina;
    player.stamina = std::clamp(before + amount, 0, kMaxStamina);
    if (player.stamina >= kFullStamina) {
        player.staminaFullTime = 0;
    } else if (player.staminaFullTime != 0) {
        // Moving the old time keeps the progress towards the next point. At 5 minutes a point,
        // spending 10 points makes it 3000 seconds later. The difference is used rather than the
        // amount, as the clamp may have cut it.
        player.staminaFullTime -= (player.stamina - before) * secondsPerStamina();
    } else {
        // A second short, or the client's rounding would show one point less at first.
        player.staminaFullTime = now() + (kFullStamina - player.stamina) * secondsPerStamina() - 1;
    }
}

void regainStamina(Player& player) {
    // Zero means that nothing is refilling, so stamina above the full mark stays as it is.
    if (player.staminaFullTime == 0) return;
    player.stamina = std::max(0, Stamina::at(now(), player.staminaFullTime, minutesPerStamina()));
    if (player.stamina >= kFullStamina) player.staminaFullTime = 0;
}

void requireStamina(Player& player, int cost) {
    regainStamina(player);
    // With 5 points a cost of 6 passes, and changeStamina then stops at 0.
    require(player.stamina + kStaminaClockLead >= cost, ErrorId::NoResources);
}

// The two lookups bound the rank from below and above, and a rank between them stays. With bounds
// of 3 and 5, rank 4 is kept, 2 rises to 3 and 7 falls to 5.
void setGlory(Player& player, int glory) {
    player.glory = std::max(glory, 0);
    const RandWSRYReward& ranks = *infos().randWSRYReward;
    const int earned = ranks.getRankDataByGlory(player.glory, true).ID;
    const int kept = std::min(player.honor, ranks.getRankDataByGlory(player.glory, false).ID);
    player.honor = std::max(earned, kept);
}

// Stops at the first threshold not reached: with thresholds of 10 and 50, 49 points give level 1.
// Without any points the level is 0, whatever the first threshold.
VipStanding vipOf(const Player& player) {
    int level = 0;
    while (level < VIPInfo::kMaxLevel && player.vipExp > 0 && player.vipExp >= VIPInfo::getVIPExp(level + 1)) ++level;
    return {level, level > 0};
}

int fightingPower(const Player& player) {
    int power = 0;
    for (const Building& building : player.buildings) power += buildingPower(building);
    for (const int code : Code::kSoldiers) power += unitPower(player, code, Code::Knifer, Code::Barrack);
    for (const int code : Code::kSpells) power += unitPower(player, code, Code::RockSpell, Code::SpellForge);
    for (const Hero& hero : player.heroes) {
        // Other heroes add nothing, whatever their level.
        if (hero.campId != 0 && hero.cityId == 0) power += heroPower(recordOf(hero));
    }
    return power;
}

}  // namespace server
