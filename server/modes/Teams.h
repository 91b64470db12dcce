#pragma once

#include <vector>

#include "server/world/Player.h"

// How the attacks of computer players on a player's heroes are decided, since no client plays them.
namespace server {

int powerOf(const std::vector<Hero>& team);
// By chance, weighted by the two powers.
bool beats(int attackerPower, int defenderPower);

}  // namespace server
