#pragma once

#include "net/wire/WarRecords.h"
#include "ui/Ui.h"

// What the arena's screens share. Everything is anchored at its centre.
namespace arenaUi {

inline constexpr Color kName{250, 239, 151};

// A hero's round portrait, 120 wide, with its stars and career and, if asked, its level.
Sprite* heroHead(const _HeroDtoData& hero, bool withLevel = true, bool grey = false);
// An empty place of a team, counted from the front; every other one names its row.
Sprite* slot(std::string_view picture, int index, float fontSize, Color color);
// An opponent's palace level, rank and power, a line for each.
Node* standing(const _CompetitionPlayersData& opponent, float fontSize, float gap);
// Whether the line-up holds as many heroes as it could.
bool isFullTeam(int heroesPlaced);

}  // namespace arenaUi
