#pragma once

#include "pub/Engine.h"

class GameScrollViewDelegate {
public:
    virtual ~GameScrollViewDelegate() = default;

    // The page node's origin is the middle of the page.
    virtual void scrollViewInitPage(Node* /*page*/, int /*index*/) {}
    virtual void scrollViewScrollEnd(int /*index*/) {}
};

// Pages side by side. A drag turns one page at most.
class GameScrollView : public ScrollView {
public:
    static GameScrollView* create(Size viewSize = {}) { return make<GameScrollView>(viewSize, Direction::Horizontal); }

    // The delegate is the view's owner, and outlives it.
    void createContainer(GameScrollViewDelegate* delegate, int pageCount, Size pageSize);
    void scrollToPage(int index);
    void scrollToNextPage();
    void scrollToPrePage();
    int getCurPage() const { return pageAt(getContentOffset().x); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    bool onWheel(Vec2 location, float notches) override;

private:
    int pageAt(float offsetX) const;
    void snap();
    void tellDelegate();

    GameScrollViewDelegate* m_delegate = nullptr;
    int m_pageCount = 0;
    int m_page = 0;
    Size m_pageSize;
    float m_touchStartX = 0;
};
