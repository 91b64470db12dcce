#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/rules/Grid.h"

// A grid of passable and blocked cells to search.
class CMapScene {
public:
    // One character for each cell, row by row; '1' blocks, line ends are skipped and missing cells are passable.
    void initMapGrid(std::string_view text, int width, int height, bool ignoreBlocks);

    bool contains(CPosition cell) const;
    bool isBlocked(CPosition cell) const;

private:
    bool m_ignoreBlocks = false;
    int m_width = 0;
    int m_height = 0;
    std::string m_cells;
};

// One A* search. It overestimates the remaining cost and cuts corners, so its paths are quick to find rather than
// shortest.
class CPathFind {
public:
    // Gives a RoadResult. At most m_iterationLimit + 1 cells are expanded.
    int search(const CMapScene* grid, CPosition start, CPosition goal, bool fourWay = false);
    // Runs backwards: from the cell before the goal to the start.
    const std::vector<CPosition>& path() const { return m_path; }

    int m_iterationLimit = 200;

private:
    struct CNode {
        int costFromStart = 0;
        int estimateToGoal = 0;
        CPosition parent;

        int totalCost() const { return costFromStart + estimateToGoal; }
    };

    // The cell from which the goal is first reached.
    std::optional<CPosition> run();
    CPosition closeBestNode();
    // True when the goal is among the cell's neighbours.
    bool expand(CPosition cell);
    int estimate(CPosition cell) const;

    const CMapScene* m_grid = nullptr;
    bool m_fourWay = false;
    CPosition m_start;
    CPosition m_goal;
    std::map<CPosition, CNode> m_open;
    std::map<CPosition, CNode> m_closed;
    std::vector<CPosition> m_path;
};
