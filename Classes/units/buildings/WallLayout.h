#pragma once

#include <optional>

#include "data/rules/Grid.h"

// What follows from where the walls stand. The grid holds each building's code at its anchor cell.
namespace WallLayout {

bool hasWall(const Grid::Cells& codes, CPosition cell);

// Whether the wall runs on for a good length in at least two directions, so that breaking it opens something.
bool isClosed(const Grid::Cells& codes, CPosition cell);

// Where a line that went from one piece to the next carries on; nothing when no direction can be told.
std::optional<CPosition> nextCell(const Grid::Cells& codes, std::optional<CPosition> previous, CPosition placed);

}  // namespace WallLayout
