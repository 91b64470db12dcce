#pragma once

#include <optional>

#include "data/rules/Price.h"
#include "data/rules/ResourceType.h"
#include "data/rules/Stamina.h"
#include "data/tables/VIPInfo.h"

// The player's stocks, changed exactly as the client changes its copy of them.
namespace server {

class World;
struct Player;

inline constexpr int kFullStamina = Stamina::kMax;

// Of silver or food.
int capacity(const Player& player, int resource);
// Experience, yuanbao, silver, food or glory.
int& stock(Player& player, int resource);

// Silver and food stop at the capacity, and nothing goes below 0.
void gain(Player& player, int resource, int amount);
// Souls, materials and pills; pills stop at 999.
void gainItem(Player& player, int code, int count);
// Refuses the request when the stock is short. While the guide runs, silver and food count as no less than what the
// guide lends, as the client's copy does.
void spend(World& world, Player& player, Price price);

// A wait that the player pays to skip: what the server's countdown has left, the seconds it counts each second, and the
// seconds that the client named where it priced the wait by its own countdown.
struct Wait {
    int secondsLeft = 0;
    int speed = 1;
    std::optional<int> named;
};
// Takes the price of the named seconds, or of the server's where none are named, or all the yuanbao there are if that
// is less, as long as it reaches the least price within the clocks' slack. A client that names fewer seconds than the
// slack allows is refused.
void payForTime(World& world, Player& player, const Wait& wait);

// Stays within 0 to 999, and keeps the time at which stamina is full again.
void changeStamina(Player& player, int amount);
void regainStamina(Player& player);
// Refuses the request when stamina falls short of a cost by more than the point that the client's clock may have
// counted already.
void requireStamina(Player& player, int cost);
// Moves the glory rank up or down as the new glory demands.
void setGlory(Player& player, int glory);

VipStanding vipOf(const Player& player);
int fightingPower(const Player& player);

}  // namespace server
