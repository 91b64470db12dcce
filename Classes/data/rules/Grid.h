#pragma once

#include <array>
#include <compare>
#include <vector>

// One cell of the town's grid.
struct CPosition {
    int column = 0;
    int row = 0;

    auto operator<=>(const CPosition&) const = default;
};

// The town's grid and the isometric map that shows it.
namespace Grid {

inline constexpr int kSize = 41;
inline constexpr int kTileWidth = 84;
inline constexpr int kTileHeight = 63;
inline constexpr int kMapWidth = 3808;
inline constexpr int kMapHeight = 2858;
// The height of cell (0, 0), the grid's top corner, above the middle of the map.
inline constexpr int kOriginY = 1291;

// One number for each cell, indexed [row][column].
using Cells = std::array<std::array<int, kSize>, kSize>;

constexpr bool contains(int column, int row) {
    return column >= 0 && column < kSize && row >= 0 && row < kSize;
}

// The outermost ring of cells stays free for attackers to land on.
constexpr bool isBuildable(int column, int row) {
    return column >= 1 && column < kSize - 1 && row >= 1 && row < kSize - 1;
}

}  // namespace Grid

// The outcome of a path search.
namespace RoadResult {
enum : int { Found = 0, GoalBlocked = 1, OutsideGrid = 2, AlreadyThere = 3, NotFound = 4, NoGrid = 5 };
}

// A searched path in walking order; it ends on the cell before the goal.
struct RSPackage {
    std::vector<CPosition> path;
    int result = RoadResult::NotFound;
};
