#pragma once

#include "data/rules/Grid.h"

// The square of cells that a building covers. An even square reaches one cell further towards the lower columns and
// rows than towards the higher ones.
struct Footprint {
    CPosition anchor;
    int size = 1;

    constexpr int firstColumn() const { return anchor.column - size / 2; }
    constexpr int firstRow() const { return anchor.row - size / 2; }
    constexpr int lastColumn() const { return firstColumn() + size - 1; }
    constexpr int lastRow() const { return firstRow() + size - 1; }

    constexpr bool overlaps(const Footprint& other) const {
        return firstColumn() <= other.lastColumn() && other.firstColumn() <= lastColumn() &&
               firstRow() <= other.lastRow() && other.firstRow() <= lastRow();
    }

    constexpr bool isBuildable() const {
        return Grid::isBuildable(firstColumn(), firstRow()) && Grid::isBuildable(lastColumn(), lastRow());
    }
};
