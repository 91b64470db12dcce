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
    m_cells.resize(static_cast<size_t>(m_width) * m_height);
}

bool CMapScene::contains(CPosition cell) const {
    return cell.column >= 0 && cell.column < m_width && cell.row >= 0 && cell.row < m_height;
}

bool CMapScene::isBlocked(CPosition cell) const {
    return !m_ignoreBlocks && m_cells[cell.column + cell.row * m_width] == '1';
}

int CPathFind::search(const CMapScene* grid, CPosition start, CPosition goal, bool fourWay) {
    if (!grid) return RoadResult::NoGrid;
    if (!grid->contains(start) || !grid->contains(goal)) return RoadResult::OutsideGrid;
    if (start == goal) return RoadResult::AlreadyThere;
    if (grid->isBlocked(goal)) return RoadResult::GoalBlocked;

    m_grid = grid;
    m_fourWay = fourWay;
    m_start = start;
    m_goal = goal;
    const auto last = run();
    if (last) {
        m_path = {*last};
        while (m_path.back() != start) m_path.push_back(m_closed.at(m_path.back()).parent);
    }
    m_open.clear();
    m_closed.clear();
    return last ? RoadResult::Found : RoadResult::NotFound;
}

std::optional<CPosition> CPathFind::run() {
    m_open[m_start] = {.estimateToGoal = estimate(m_start)};
    int expansions = 0;
    do {
        const CPosition cell = closeBestNode();
        if (expand(cell)) return cell;
    } while (!m_open.empty() && ++expansions <= m_iterationLimit);
    return std::nullopt;
}

CPosition CPathFind::closeBestNode() {
    const auto best = std::ranges::min_element(m_open, {}, [](const auto& entry) { return entry.second.totalCost(); });
    return m_closed.insert(m_open.extract(best)).position->first;
}

bool CPathFind::expand(CPosition cell) {
    const int costSoFar = m_closed.at(cell).costFromStart;
    for (int column = cell.column - 1; column <= cell.column + 1; ++column) {
        for (int row = cell.row - 1; row <= cell.row + 1; ++row) {
            const CPosition next{column, row};
            const bool diagonal = column != cell.column && row != cell.row;
            if (diagonal && m_fourWay) continue;
            if (!m_grid->contains(next) || m_grid->isBlocked(next) || m_closed.contains(next)) continue;
            if (next == m_goal) return true;

            const CNode node{costSoFar + (diagonal ? kDiagonalCost : kStraightCost), estimate(next), cell};
            CNode& known = m_open.try_emplace(next, node).first->second;
            if (node.costFromStart < known.costFromStart) known = node;
        }
    }
    return false;
}

int CPathFind::estimate(CPosition cell) const {
    return kStraightCost * (std::abs(cell.column - m_goal.column) + std::abs(cell.row - m_goal.row));
}
