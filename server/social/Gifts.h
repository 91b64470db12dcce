#pragma once

#include <string>

struct giftModelData;

namespace server {

class World;
struct Player;

void grantGift(Player& player, const giftModelData& row);
// A rolling notice for everyone who is online. The text needs font tags.
void announce(World& world, const std::string& text);
// The player's name, safe to stand between font tags.
std::string announcedName(const Player& player);

}  // namespace server
