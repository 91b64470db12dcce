/*
 * Checks the rules for building places, production and wall lines as plain functions, without a
 * game or a server. Most tests run a table of cases through one function, with values at and just
 * beyond its limits.
 */
#include <gtest/gtest.h>

#include "data/rules/Const.h"
#include "data/rules/Footprint.h"
#include "data/rules/Production.h"
#include "units/buildings/WallLayout.h"

namespace {

Grid::Cells wallsOn(const std::vector<CPosition>& cells) {
    Grid::Cells codes{};
    // The grid is indexed by row first, then column; cells not named stay zero.
    for (CPosition cell : cells) codes[cell.row][cell.column] = Code::Wall;
    return codes;
}

TEST(Footprint, StaysOffTheOutermostRing) {
    // A footprint reaches size / 2 cells below its position and (size - 1) / 2 above, and must
    // stay within 1 to 39. Size 4 at 3 covers 1 to 4, and at 38 it covers 36 to 39. One step
    // further in either column or row is refused.
    const struct { int size, first, last; } cases[] = {{1, 1, 39}, {2, 2, 39}, {3, 2, 38}, {4, 3, 38}, {5, 3, 37}};
    for (const auto& [size, first, last] : cases) {
        SCOPED_TRACE(size);
        EXPECT_TRUE((Footprint{{first, last}, size}.isBuildable()));
        EXPECT_FALSE((Footprint{{first - 1, last}, size}.isBuildable()));
        EXPECT_FALSE((Footprint{{first, last + 1}, size}.isBuildable()));
    }
}

TEST(Production, IsCappedAndNeverRunsBackwards) {
    // At 600 an hour, 1800 seconds give 300. Speed 1.5 makes that 450, and 20 carried over make
    // 470; 300 with 400 carried over is cut to the capacity of 500. Negative time adds nothing,
    // and a negative carry ends at 0.
    const struct {
        int64_t seconds;
        float speed;
        int carriedOver, expected;
    } cases[] = {
        {1800, 1, 0, 300},
        {1800, 1.5f, 20, 470},
        {1800, 1, 400, 500},
        {-1, 1, 7, 7},                // the server's clock is a second ahead
        {1'800'000'000, 50, 0, 500},  // more than an int holds
        {0, 1, -5, 0},
    };
    for (const auto& [seconds, speed, carriedOver, expected] : cases) {
        EXPECT_EQ(Production::amountReady(seconds, 600, speed, carriedOver, 500), expected) << seconds;
    }
}

TEST(Production, FillsInQuarters) {
    EXPECT_EQ(Production::fillStep(999, 4000), 0);
    EXPECT_EQ(Production::fillStep(1000, 4000), 1);
    // Step 3 is the highest, however far the amount exceeds the capacity. A capacity of 0 gives
    // step 0 and must not be divided by.
    EXPECT_EQ(Production::fillStep(2'000'000'000, 4000), 3);
    EXPECT_EQ(Production::fillStep(0, 0), 0);
}

TEST(WallLayout, AWallIsClosedWhenItRunsOnInTwoDirections) {
    std::vector<CPosition> run;
    for (int column = 0; column <= 10; ++column) run.push_back({column, 0});
    // The run must go on for five more pieces on both sides. Column 5 has five each way, column 4
    // has four on its left, and column 0 has none.
    EXPECT_TRUE(WallLayout::isClosed(wallsOn(run), {5, 0}));
    EXPECT_FALSE(WallLayout::isClosed(wallsOn(run), {4, 0}));
    EXPECT_FALSE(WallLayout::isClosed(wallsOn(run), {0, 0}));
    EXPECT_TRUE(WallLayout::isClosed(wallsOn({{5, 5}, {6, 5}, {6, 6}, {5, 6}}), {5, 5})) << "a ring has no end";
}

TEST(WallLayout, TheNextPieceCarriesTheLineOn) {
    // The last piece is at {10, 10}. A previous piece in its row or column, even four cells off,
    // sends the line on to the opposite side. {3, 3} shares neither, so a neighbouring wall
    // decides: the one at {10, 11} leads to {10, 9}. With no neighbour either, there is no next
    // cell.
    const struct {
        std::optional<CPosition> previous;
        std::vector<CPosition> walls;
        std::optional<CPosition> expected;
    } cases[] = {
        {std::nullopt, {}, CPosition{11, 10}},     {CPosition{10, 9}, {}, CPosition{10, 11}},
        {CPosition{14, 10}, {}, CPosition{9, 10}}, {CPosition{3, 3}, {{10, 11}, {9, 10}}, CPosition{10, 9}},
        {CPosition{3, 3}, {}, std::nullopt},
    };
    for (const auto& [previous, walls, expected] : cases) {
        EXPECT_EQ(WallLayout::nextCell(wallsOn(walls), previous, {10, 10}), expected);
    }
}

}  // namespace
