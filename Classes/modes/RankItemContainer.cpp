/*
 * Fills a scroll view's content with ranking rows as they come near, and tracks which one has its
 * visit bubble open. The height is fixed from the row count at the start, so scrolling works
 * before the rows exist. Rows once made stay, which keeps the pointer to the selected one valid
 * while the container lives.
 */
#include "modes/RankItemContainer.h"

#include <algorithm>

#include "modes/RankItem.h"
#include "modes/RankUtil.h"

bool RankItemContainer::init(float width, int tab) {
    m_tab = tab;
    setContentSize({width, kRowHeight * RankUtil::ranking(tab).rows.size()});
    return true;
}

// The offset is that of the content's bottom edge, negative while more lies below. With 20 rows
// (1800 high) in a view of 450, the top is at -1350 and gives rows 0 to 450 / 90 + 5 = 10;
// scrolled down by 180, it gives 2 to 12. Pulled past the top, the first index would be negative
// and is raised to 0. An empty ranking makes the last -1, so the loop does not run.
void RankItemContainer::updateItems(float offsetY, float viewHeight) {
    constexpr int kRowsAhead = 5;
    const int first = std::max(0, static_cast<int>((offsetY + height() - viewHeight) / kRowHeight));
    const int last =
        std::min<int>((offsetY + height()) / kRowHeight + kRowsAhead, std::ssize(RankUtil::ranking(m_tab).rows) - 1);
    for (int index = first; index <= last; ++index) {
        // The tag shows that a row exists already; without this test each scroll step would stack
        // another on it.
        if (!getChildByTag(index))
            place(createItem(index), {.at = {0, height() - (index + 1) * kRowHeight}, .tag = index});
    }
}

RankItem* RankItemContainer::createItem(int index) const {
    const Size size(width(), kRowHeight);
    switch (m_tab) {
        case RankTab::War: return make<RankListItem>(index, size);
        case RankTab::Gain: return make<RankMRXRItem>(index, size);
        case RankTab::Arena: return make<RankJJFYItem>(index, size);
        default: return make<RankWSRYItem>(index, size);
    }
}

// A touch on the bubble leaves it open, so that its visit button can still be pressed.
void RankItemContainer::handleTouch(const Touch& touch) {
    if (m_selected && !m_selected->isOnBubble(touch)) setSelectedItem(nullptr);
}

// Hides before it shows, so choosing the open row again leaves it open.
void RankItemContainer::setSelectedItem(RankItem* row) {
    if (m_selected) m_selected->showBubble(false);
    m_selected = row;
    if (m_selected) m_selected->showBubble(true);
}
