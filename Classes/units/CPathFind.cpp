/*
 * Finds a way between two cells of a grid with A*. search() checks its arguments, then run() takes
 * the cheapest open node again and again and lets expand() open its neighbours, until the goal
 * lies next to the node taken. The parents kept in the nodes then lead back to the start. Nodes
 * live in one table indexed by key, and a stamp tells which of them belong to the present search,
 * so the table need not be cleared between searches.
 */
#include "units/CPathFind.h"

#include <algorithm>
#include <cstdlib>

namespace {
constexpr int kStraightCost = 10;
constexpr int kDiagonalCost = 14;
}  // namespace

void CMapScene::initMapGrid(std::string_view text, int width, int height, bool ignoreBlocks) {
    m_width = std::max(width, 0);
    m_height = std::max(height, 0);
    m_ignoreBlocks = ignoreBlocks;
    m_cells = text;
    std::erase_if(m_cells, [](char c) { return c == '\n' || c == '\r'; });
    // Text that is too short is filled up with null characters, which are not '1' and so count as
    // passable; surplus text is cut off.
    m_cells.resize(static_cast<size_t>(m_width) * m_height);
}

void CMapScene::block(CPosition cell) {
    if (contains(cell)) m_cells[cell.column + cell.row * m_width] = '1';
}

bool CMapScene::contains(CPosition cell) const {
    return cell.column >= 0 && cell.column < m_width && cell.row >= 0 && cell.row < m_height;
}

// Does not check the range, so contains() must have accepted the cell first.
bool CMapScene::isBlocked(CPosition cell) const {
    return !m_ignoreBlocks && m_cells[cell.column + cell.row * m_width] == '1';
}

int CPathFind::search(const CMapScene* grid, CPosition start, CPosition goal, bool fourWay) {
    if (!grid) return RoadResult::NoGrid;
    if (!grid->contains(start) || !grid->contains(goal)) return RoadResult::OutsideGrid;
    // Comes before the test for a blocked goal, so a unit already standing on a blocked cell gets
    // AlreadyThere. A blocked start is no obstacle either.
    if (start == goal) return RoadResult::AlreadyThere;
    if (grid->isBlocked(goal)) return RoadResult::GoalBlocked;

    m_grid = grid;
    m_fourWay = fourWay;
    m_start = start;
    m_goal = goal;
    const auto last = run();
    if (last) {
        // The goal itself is left out: when start and goal are neighbours, the path is just the
        // start. Other results leave the former path in place.
        m_path = {*last};
        while (m_path.back() != start) m_path.push_back(entryOf(m_path.back()).node.parent);
    }
    return last ? RoadResult::Found : RoadResult::NotFound;
}

std::optional<CPosition> CPathFind::run() {
    const size_t cells = static_cast<size_t>(m_grid->width()) * m_grid->height();
    if (m_entries.size() < cells) m_entries.resize(cells);
    // Stamp 0 marks unused entries, so when the counter wraps round the table is wiped and
    // counting resumes at 1.
    if (++m_stamp == 0) {
        std::ranges::fill(m_entries, Entry{});
        m_stamp = 1;
    }
    m_candidates.clear();
    m_openCount = 0;

    open(m_start, {.estimateToGoal = estimate(m_start)});
    int expansions = 0;
    do {
        const CPosition cell = closeBestNode();
        if (expand(cell)) return cell;
    } while (m_openCount > 0 && ++expansions <= m_iterationLimit);
    return std::nullopt;
}

void CPathFind::open(CPosition cell, const CNode& node) {
    Entry& entry = entryOf(cell);
    // A node that is reopened at a lower cost is already counted; its older candidate stays in the
    // heap until closeBestNode() drops it.
    if (listOf(entry) != List::Open) ++m_openCount;
    entry = {m_stamp, List::Open, node};
    m_candidates.push_back(uint64_t{static_cast<uint32_t>(node.totalCost())} << 32 |
                           static_cast<uint32_t>(keyOf(cell)));
    std::ranges::push_heap(m_candidates, std::greater{});
}

CPosition CPathFind::closeBestNode() {
    // Needs at least one open node, since the heap is not tested for being empty.
    for (;;) {
        std::ranges::pop_heap(m_candidates, std::greater{});
        const auto cost = static_cast<int>(m_candidates.back() >> 32);
        const auto key = static_cast<int>(m_candidates.back() & UINT32_MAX);
        m_candidates.pop_back();
        Entry& entry = m_entries[key];
        if (listOf(entry) != List::Open || entry.node.totalCost() != cost) continue;
        entry.list = List::Closed;
        --m_openCount;
        // Reverses keyOf(): with a height of 20, key 45 is column 2, row 5.
        return {key / m_grid->height(), key % m_grid->height()};
    }
}

bool CPathFind::expand(CPosition cell) {
    const int costSoFar = entryOf(cell).node.costFromStart;
    for (int column = cell.column - 1; column <= cell.column + 1; ++column) {
        // The cell itself is visited too, but it was closed just before and is skipped below.
        for (int row = cell.row - 1; row <= cell.row + 1; ++row) {
            const CPosition next{column, row};
            const bool diagonal = column != cell.column && row != cell.row;
            if (diagonal && m_fourWay) continue;
            if (!m_grid->contains(next) || m_grid->isBlocked(next)) continue;
            const Entry& known = entryOf(next);
            const List list = listOf(known);
            if (list == List::Closed) continue;
            if (next == m_goal) return true;

            const CNode node{costSoFar + (diagonal ? kDiagonalCost : kStraightCost), estimate(next), cell};
            if (list == List::None || node.costFromStart < known.node.costFromStart) open(next, node);
        }
    }
    return false;
}

// A diagonal neighbour is estimated at 20 although the step costs 14, which is where the
// overestimate comes from.
int CPathFind::estimate(CPosition cell) const {
    return kStraightCost * (std::abs(cell.column - m_goal.column) + std::abs(cell.row - m_goal.row));
}
