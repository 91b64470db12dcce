#pragma once

#include <cstdint>
#include <vector>

#include "data/rules/SpeedBonus.h"
#include "data/rules/ValuePair.h"
#include "engine/base/Clock.h"
#include "server/world/Player.h"

// No message says that a soldier, a spell or a research is finished: the server runs the client's countdowns itself.
namespace server {

class World;

// Lets barracks, spell forge and laboratory work up to a moment, in milliseconds.
void runArmy(World& world, Player& player, int64_t until = engine::Clock::milliseconds());
// The same without the laboratory.
void runQueues(World& world, Player& player, int64_t until);

// The soldiers (or spells) that the barracks (or the spell forge) offer, as (code, 1 open or 0 locked).
std::vector<ValuePair> offers(const Player& player, bool spells);

// The barracks, the spell forge and the laboratory offer their work only while no construction of their own runs; the
// client reports the end of one before it offers the work again.
void requireIdle(const Building& building);

int armyCapacity(const Player& player);
int armySpaceUsed(const Player& player);
// Never takes more than there is.
void loseTroops(Player& player, int code, int count);

// When a countdown at a pace will have counted so many more seconds.
int64_t momentAfter(const Work& work, int seconds, const SpeedBonus::Pace& pace);
// Counts whole seconds up to a moment; the fraction left over counts the next time.
void countDown(Work& work, int64_t until, const SpeedBonus::Pace& pace);

}  // namespace server
