/*
 * Lays pages out in a row and ends a drag, a wheel turn or a jump in a timed scroll to a page
 * boundary through scrollToPage. A touch records the offset it starts from, and its end or cancel
 * compares that with the offset reached. m_page is the page last aimed at, while getCurPage reads
 * the actual offset.
 */
#include "pub/GameScrollView.h"

#include <algorithm>

namespace {
constexpr float kPagingSpeed = 2000;  // points a second
}

void GameScrollView::createContainer(GameScrollViewDelegate* delegate, int pageCount, Size pageSize) {
    m_delegate = delegate;
    m_pageCount = pageCount;
    m_pageSize = pageSize;
    auto* container = Node::create({pageCount * pageSize.width, pageSize.height});
    for (int index = 0; index < pageCount; ++index) {
        auto* page = Node::create();
        delegate->scrollViewInitPage(page, index);
        container->place(page, {.at = pageSize.centre() + Vec2(index * pageSize.width, 0), .tag = index});
    }
    setContainer(container);
}

void GameScrollView::scrollToPage(int index) {
    stopScrolling();
    // The content moves left as pages advance: with pages 600 wide, page 2 rests at -1200, which
    // takes 0.6 s from offset 0.
    const Vec2 target(-m_pageSize.width * index, getContentOffset().y);
    const float seconds = target.distanceTo(getContentOffset()) / kPagingSpeed;
    setContentOffsetInDuration(target, seconds);
    if (index == m_page) return;
    m_page = index;
    // Drops the report of an earlier turn still on its way, so quick turns report the page finally
    // reached.
    unschedule(&GameScrollView::tellDelegate);
    scheduleOnce(&GameScrollView::tellDelegate, seconds);
}

void GameScrollView::scrollToNextPage() {
    if (m_page < m_pageCount - 1) scrollToPage(m_page + 1);
}

void GameScrollView::scrollToPrePage() {
    if (m_page > 0) scrollToPage(m_page - 1);
}

bool GameScrollView::onTouchBegan(const Touch& touch) {
    if (!ScrollView::onTouchBegan(touch)) return false;
    m_touchStartX = getContentOffset().x;
    return true;
}

void GameScrollView::onTouchEnded(const Touch& touch) {
    ScrollView::onTouchEnded(touch);
    snap();
}

void GameScrollView::onTouchCancelled(const Touch& touch) {
    ScrollView::onTouchCancelled(touch);
    snap();
}

bool GameScrollView::onWheel(Vec2 location, float notches) {
    if (!isShown() || !containsWorldPoint(location)) return false;
    notches < 0 ? scrollToNextPage() : scrollToPrePage();
    return true;
}

int GameScrollView::pageAt(float offsetX) const {
    const int pageWidth = static_cast<int>(m_pageSize.width);
    return pageWidth > 0 ? std::abs(static_cast<int>(offsetX) / pageWidth) : 0;
}

void GameScrollView::snap() {
    const float dragged = std::trunc(getContentOffset().x - m_touchStartX);
    // In a view 600 wide, a drag of -130 turns to the next page and one of -100 springs back.
    const float enough = width() / 5;
    const int turn = dragged < -enough ? 1 : dragged > enough ? -1 : 0;
    // The inner max keeps the upper bound from falling below 0 when there are no pages, as
    // std::clamp requires.
    scrollToPage(std::clamp(pageAt(m_touchStartX) + turn, 0, std::max(m_pageCount - 1, 0)));
}

void GameScrollView::tellDelegate() {
    if (m_delegate) m_delegate->scrollViewScrollEnd(m_page);
}
