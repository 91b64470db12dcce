#pragma once

#include <cstdint>

#include "engine/base/Clock.h"
#include "server/world/Player.h"

// No message says that a soldier, a spell or a research is finished: the server runs the client's countdowns itself.
namespace server {

class World;

// Lets barracks, spell forge and laboratory work up to a moment, in milliseconds.
void runArmy(World& world, Player& player, int64_t until = engine::Clock::milliseconds());
// The same without the laboratory.
void runQueues(World& world, Player& player, int64_t until);

int armyCapacity(const Player& player);
int armySpaceUsed(const Player& player);
// Never takes more than there is.
void loseTroops(Player& player, int code, int count);

// When a countdown at a speed will have counted so many more seconds.
int64_t momentAfter(const Work& work, int seconds, int speed);
// Counts whole seconds up to a moment; the fraction left over counts the next time.
void countDown(Work& work, int64_t until, int speed);

}  // namespace server
