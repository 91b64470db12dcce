#pragma once

#include <vector>

#include "pub/Engine.h"

// A menu that reacts only inside a rectangle of the window, and not to a finger that has moved.
class MyMenu : public Menu {
public:
    // The rectangle is in window points divided by the screen factor.
    static MyMenu* create(Rect clip, const std::vector<MenuItem*>& items);

    void setScreenFactor(float factor) { m_screenFactor = factor; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch&) override { m_moved = true; }
    void onTouchEnded(const Touch& touch) override;

private:
    Rect m_clip;
    float m_screenFactor = 1;
    bool m_moved = false;
};
