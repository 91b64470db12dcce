#pragma once

#include <string>

// When the player may buy a shield. The shop's protection page and the shield button of the town's HUD ask the same.
namespace Shields {

enum class Refusal { None, TownHall, NoneLeftToday };

// Below the town hall's level the day's purchases do not matter, so the town hall is named first.
Refusal refusal(int townHallLevel, int purchasesLeftToday);
// The player's, now.
Refusal refusal();
// That of the town hall that opens them.
int townHallLevel();
// What a refusal tells the player: only the condition that failed.
std::string words(Refusal refusal);

}  // namespace Shields
