#pragma once

// The destruction percentage, the stars and the shield warnings of a running battle.
namespace BattleScore {

// Called for every building but a wall, while it is already dead but still on the troops layer. May end the battle.
void buildingFell(int code, int side);

}  // namespace BattleScore
