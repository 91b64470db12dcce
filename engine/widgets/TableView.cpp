/*
 * Keeps nodes just for the cells whose boxes meet the view, however long the list is. didScroll
 * compares cellBox of every index with the visible part of the container, fills the cells that
 * come in and drops those that go out. cellBox depends on m_count and the cell size, so reloadData
 * empties the map before it takes a new count and resizes the container.
 */
#include "engine/widgets/TableView.h"

namespace engine {

bool TableView::init(Size viewSize, Direction direction, Source source) {
    m_source = std::move(source);
    ScrollView::init(viewSize, direction);
    reloadData();
    return true;
}

void TableView::reloadData() {
    // Taken before the resize, since the lowest offset depends on the container's height. With a
    // view 200 high and a container of 1000, the lowest offset is -800, so an offset of -700 is
    // 100 down; if the container grows to 1200, the new offset is -1000 + 100 = -900.
    const float scrolledDown = getContentOffset().y - minContainerOffset().y;
    getContainer()->removeAllChildren();
    m_cells.clear();
    m_count = m_source.count();
    const Size all = m_source.cellSize * static_cast<float>(m_count);
    const bool vertical = getDirection() == Direction::Vertical;
    setContainerSize(vertical ? Size(width(), all.height) : Size(all.width, height()));
    const Vec2 low = minContainerOffset();
    setContentOffset({std::max(getContentOffset().x, low.x), std::min(low.y + scrolledDown, maxContainerOffset().y)});
}

Node* TableView::cellAtIndex(int index) const {
    const auto found = m_cells.find(index);
    return found == m_cells.end() ? nullptr : found->second.get();
}

Rect TableView::cellBox(int index) const {
    const Size cell = m_source.cellSize;
    if (getDirection() != Direction::Vertical) return {{cell.width * static_cast<float>(index), 0}, cell};
    // Y grows upwards, so index 0 gets the highest box: of 5 cells 40 high, index 0 lies at y 160
    // and index 4 at 0.
    return {{0, cell.height * static_cast<float>(m_count - 1 - index)}, cell};
}

void TableView::didScroll() {
    // Negating the container's position gives the view in the container's coordinates, the same
    // ones that cellBox uses.
    const Rect view(-getContentOffset(), getContentSize());
    for (int index = 0; index < m_count; ++index) {
        Node* cell = cellAtIndex(index);
        const bool inView = cellBox(index).intersects(view);
        if (inView && !cell) {
            cell = getContainer()->place(Node::create(m_source.cellSize), {.at = cellBox(index).origin()});
            // Stored before fill runs, so that cellAtIndex already finds the cell from within it.
            m_cells[index] = cell;
            m_source.fill(cell, index);
        } else if (!inView && cell) {
            cell->removeFromParent();
            m_cells.erase(index);
        }
    }
}

void TableView::onTouchEnded(const Touch& touch) {
    ScrollView::onTouchEnded(touch);
    if (isTouchMoved() || !m_source.tapped) return;
    for (const auto& [index, cell] : m_cells) {
        // The loop ends with this call, so a handler that reloads the data does not clear the map
        // while it is still being walked.
        if (cell->containsWorldPoint(touch.location)) return m_source.tapped(int{index});
    }
}

}  // namespace engine
