#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "data/rules/Grid.h"

// A grid of passable and blocked cells to search.
class CMapScene {
public:
    // One character for each cell, row by row; '1' blocks, line ends are skipped and missing cells are passable.
    void initMapGrid(std::string_view text, int width, int height, bool ignoreBlocks);
    // Blocks a cell of the grid; one outside it is left alone.
    void block(CPosition cell);

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool contains(CPosition cell) const;
    bool isBlocked(CPosition cell) const;

private:
    bool m_ignoreBlocks = false;
    int m_width = 0;
    int m_height = 0;
    std::string m_cells;
};

// One A* search. It overestimates the remaining cost and cuts corners, so its paths are quick to find rather than
// shortest. One object may search again and again: its tables are made once and reused.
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
    enum class List : uint8_t { None, Open, Closed };
    // A cell's node; it belongs to this search only when its stamp is the search's.
    struct Entry {
        uint32_t stamp = 0;
        List list = List::None;
        CNode node;
    };
    // Total cost above, key below: the open node taken next is the least.
    using Candidate = uint64_t;

    // The cell from which the goal is first reached.
    std::optional<CPosition> run();
    CPosition closeBestNode();
    // True when the goal is among the cell's neighbours.
    bool expand(CPosition cell);
    int estimate(CPosition cell) const;
    // Keys follow the order of cells, column first, which decides between open nodes of the same cost.
    int keyOf(CPosition cell) const { return cell.column * m_grid->height() + cell.row; }
    Entry& entryOf(CPosition cell) { return m_entries[keyOf(cell)]; }
    List listOf(const Entry& entry) const { return entry.stamp == m_stamp ? entry.list : List::None; }
    void open(CPosition cell, const CNode& node);

    const CMapScene* m_grid = nullptr;
    bool m_fourWay = false;
    CPosition m_start;
    CPosition m_goal;
    std::vector<Entry> m_entries;  // by key
    uint32_t m_stamp = 0;
    // The open nodes, each with its present cost; an entry whose cost is out of date, or whose cell has been closed,
    // is passed over.
    std::vector<Candidate> m_candidates;
    int m_openCount = 0;
    std::vector<CPosition> m_path;
};
