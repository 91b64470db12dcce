#pragma once

#include "pub/SimpleButton.h"

// A button inside a list: dragging over it scrolls the list and cancels the click. It plays the click sound itself.
class ScrollControlButton : public SimpleButton {
public:
    static ScrollControlButton* create() { return make<ScrollControlButton>(); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    bool listWasDragged() const;

    bool m_moved = false;
};
