/*
 * Runs the path finder over one small fixed grid and pins its result codes, the exact cells of its
 * paths and its behaviour when one finder serves several searches. Both forms of run end in the
 * same code: one takes the caller's finder, the other makes a fresh one to compare against.
 */
#include <gmock/gmock.h>

#include "units/CPathFind.h"

namespace {

using Path = std::vector<CPosition>;

struct Search {
    CPosition start, goal;
    bool fourWay = false;
    bool ignoreBlocks = false;
    int limit = 200;
};

// The cell in the top right corner can only be entered diagonally.
std::pair<int, Path> run(const Search& search, CPathFind& finder) {
    // The last row is cut short on purpose: its missing cells count as free, which the searches
    // along row 3 rely on. The grid lives only for this call, so the path is returned by value.
    CMapScene grid;
    grid.initMapGrid(
        "00010\r\n"
        "01101\n"
        "01000\n"
        "0",
        5, 4, search.ignoreBlocks);
    finder.m_iterationLimit = search.limit;
    const int result = finder.search(&grid, search.start, search.goal, search.fourWay);
    return {result, finder.path()};
}

std::pair<int, Path> run(const Search& search) {
    CPathFind finder;
    return run(search, finder);
}

}  // namespace

TEST(PathFinding, RefusalsComeInTheirOrder) {
    // Several cases break two rules at once to show which is reported first. The first has equal
    // cells outside the grid and gives OutsideGrid; 1,1 to itself is blocked but gives
    // AlreadyThere.
    const std::pair<Search, int> cases[] = {
        {{{-1, 0}, {-1, 0}}, RoadResult::OutsideGrid},
        {{{0, 0}, {5, 0}}, RoadResult::OutsideGrid},
        {{{0, 0}, {0, 4}}, RoadResult::OutsideGrid},
        {{{1, 1}, {1, 1}}, RoadResult::AlreadyThere},
        {{{0, 0}, {1, 1}}, RoadResult::GoalBlocked},
        {{.start = {0, 0}, .goal = {4, 0}, .fourWay = true}, RoadResult::NotFound},
        {{.start = {0, 3}, .goal = {4, 3}, .limit = 2}, RoadResult::NotFound},
    };
    for (const auto& [search, result] : cases) EXPECT_EQ(run(search), std::pair(result, Path{}));
    EXPECT_EQ(CPathFind().search(nullptr, {}, {}), RoadResult::NoGrid);
}

TEST(PathFinding, APathRunsBackwardsFromBesideTheGoal) {
    // From 0,0 to 2,2 the ways round either side both cost two straight and two diagonal steps.
    // The last case needs a limit of 3 for its four steps; with 2 it is NotFound above.
    const std::pair<Search, Path> cases[] = {
        {{{1, 1}, {0, 0}}, {{1, 1}}},                          // from a blocked start
        {{{0, 0}, {4, 0}}, {{3, 1}, {2, 0}, {1, 0}, {0, 0}}},  // cutting corners
        {{{0, 0}, {2, 2}}, {{1, 3}, {0, 2}, {0, 1}, {0, 0}}},  // of equal costs, the lower column and then row first
        {{.start = {0, 0}, .goal = {2, 2}, .ignoreBlocks = true}, {{1, 1}, {0, 0}}},
        {{.start = {0, 2}, .goal = {2, 2}, .fourWay = true}, {{2, 3}, {1, 3}, {0, 3}, {0, 2}}},
        {{.start = {0, 3}, .goal = {4, 3}, .limit = 3}, {{3, 3}, {2, 3}, {1, 3}, {0, 3}}},
    };
    for (const auto& [search, path] : cases) EXPECT_EQ(run(search), std::pair(int{RoadResult::Found}, path));
}

TEST(PathFinding, ASearchReusedFindsWhatAFreshOneFinds) {
    const Search searches[] = {
        {{0, 0}, {4, 0}},
        {.start = {0, 3}, .goal = {4, 3}, .limit = 2},
        {.start = {0, 2}, .goal = {2, 2}, .fourWay = true},
        {{4, 3}, {0, 0}},
        {.start = {0, 0}, .goal = {4, 0}, .fourWay = true},
        {.start = {0, 0}, .goal = {2, 2}, .ignoreBlocks = true},
    };
    CPathFind reused;
    for (const Search& search : searches) {
        const auto [result, path] = run(search, reused);
        EXPECT_EQ(result, run(search).first);
        // After a failed search only the code is compared, so look at the result before using
        // path().
        if (result == RoadResult::Found) EXPECT_EQ(path, run(search).second);
    }
}
