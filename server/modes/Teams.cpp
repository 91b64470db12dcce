/*
 * Sums up a team's hero power and settles a fight by weighing the attacker's, times a random 0.6
 * to 1.3, against the defender's.
 */
#include "server/modes/Teams.h"

#include "data/rules/HeroPower.h"
#include "engine/base/Random.h"
#include "server/world/Rows.h"

namespace server {

int powerOf(const std::vector<Hero>& team) {
    int power = 0;
    for (const Hero& hero : team) power += heroPower(recordOf(hero));
    return power;
}

bool beats(int attackerPower, int defenderPower) {
    return attackerPower * (0.6 + 0.7 * engine::Random::unit()) > defenderPower;
}

}  // namespace server
