#pragma once

#include "server/world/World.h"

// Where players come from: new accounts, and those that a new database starts with.
namespace server {

// The player of an account, who is new if the account is unknown.
Player& openAccount(World& world, const std::string& account);
// Adds the computer players and the account "veteran".
void seedWorld(World& world);
// Replaces the town, and takes the heroes out of their camps.
void giveTown(Player& player, const std::vector<Building>& buildings);
// Fills the storages and producers of a computer player, who never collects, to a likely level.
void restock(Player& computer);

}  // namespace server
