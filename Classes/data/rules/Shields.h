#pragma once

// When a shield may be bought: from a town-hall level on, and a few a day. The shop's cards, the shield button of the
// town's HUD and the server ask the same.
namespace Shields {

inline constexpr int kPerDay = 5;

enum class Refusal { None, TownHall, NoneLeftToday };

// Below the town hall's level the day's purchases do not matter, so the town hall is named first.
Refusal refusal(int townHallLevel, int purchasesLeftToday);
// That of the town hall that opens them.
int townHallLevel();
constexpr int leftToday(int boughtToday) {
    return boughtToday < kPerDay ? kPerDay - boughtToday : 0;
}

}  // namespace Shields
