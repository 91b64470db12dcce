/*
 * Answers questions about walls from the grid's codes alone and keeps no state. Whether a wall is
 * closed is found by walking its pieces outwards from each neighbour. That walk and the choice of
 * a line's next cell share one bounds-checked lookup.
 */
#include "units/buildings/WallLayout.h"

#include <algorithm>

#include "data/rules/Const.h"

namespace WallLayout {
namespace {

constexpr CPosition kLeft{-1, 0}, kUp{0, -1}, kRight{1, 0}, kDown{0, 1};
constexpr std::array kDirections{kLeft, kUp, kRight, kDown};
constexpr int kLongRun = 4;

CPosition step(CPosition cell, CPosition direction, int count = 1) {
    return {cell.column + direction.column * count, cell.row + direction.row * count};
}

// Depth first and without a visited set: the limit is what ends a walk round a ring.
void countWallsBeyond(const Grid::Cells& codes, CPosition previous, CPosition current, int& count) {
    for (CPosition direction : kDirections) {
        const CPosition next = step(current, direction);
        if (count >= kLongRun || next == previous || !hasWall(codes, next)) continue;
        ++count;
        countWallsBeyond(codes, current, next, count);
    }
}

}  // namespace

bool hasWall(const Grid::Cells& codes, CPosition cell) {
    return Grid::contains(cell.column, cell.row) && codes[cell.row][cell.column] == Code::Wall;
}

bool isClosed(const Grid::Cells& codes, CPosition cell) {
    const auto runsOn = [&](CPosition direction) {
        const CPosition neighbour = step(cell, direction);
        int count = 0;
        // The neighbour itself is not counted: in a straight line from column 10, columns 11 to 15
        // must all be walls for the count to reach 4.
        if (hasWall(codes, neighbour)) countWallsBeyond(codes, cell, neighbour, count);
        return count >= kLongRun;
    };
    return std::ranges::count_if(kDirections, runsOn) > 1;
}

std::optional<CPosition> nextCell(const Grid::Cells& codes, std::optional<CPosition> previous, CPosition placed) {
    if (!previous) return step(placed, kRight);
    if (placed.column == previous->column) return step(placed, placed.row > previous->row ? kDown : kUp);
    if (placed.row == previous->row) return step(placed, placed.column > previous->column ? kRight : kLeft);
    // Without a straight line to go by, the next piece leads away from a wall that the placed one
    // touches, looking above first: a wall above (5, 5) gives (5, 6).
    for (CPosition direction : {kUp, kDown, kLeft, kRight}) {
        if (hasWall(codes, step(placed, direction))) return step(placed, direction, -1);
    }
    return std::nullopt;
}

}  // namespace WallLayout
