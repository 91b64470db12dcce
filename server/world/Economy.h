#pragma once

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
// Refuses the request when the stock is short, except in the guide, where the client tops itself up.
void spend(World& world, Player& player, Price price);
// Takes the yuanbao that skipping a wait costs, or all there is: the two clocks may disagree by a little.
void payForTime(World& world, Player& player, int seconds);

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
