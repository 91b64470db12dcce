#pragma once

#include "net/wire/TownRecords.h"
#include "server/world/Player.h"

// Giving heroes and items. Each answers the prize as an entry of reply::Recruited, from which the client adds the same.
namespace server {

// A hero who is owned already turns into souls.
_HeroDtoData grantHero(Player& player, int code);
// Souls of a hero, pills, skill materials or recruiting tickets.
_HeroDtoData grantItems(Player& player, int code, int count);

bool ownsHero(const Player& player, int code);
// How many more heroes the hero hall can house.
int roomForHeroes(const Player& player);
// Refuses the request when the player has too few.
void takeItems(Player& player, int code, int count, int errorId);

}  // namespace server
