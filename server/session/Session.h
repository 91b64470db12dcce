#pragma once

#include "server/world/World.h"

namespace server {

bool isBanned(const Player& player);
// Answers a login. A client that only lost its connection still has the player's state, and gets none of it again.
void startSession(World& world, Player& player, const Session& session, bool reconnecting);

}  // namespace server
