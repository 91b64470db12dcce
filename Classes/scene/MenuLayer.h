#pragma once

#include "pub/Engine.h"

// Holds the open panels and their mask, and filters the touches that reach them: none while locked, and no
// accidental double taps.
class MenuLayer : public Layer {
public:
    static MenuLayer* create() { return make<MenuLayer>(); }

    void lockScreen(bool locked);
    bool isLocked() const { return m_locked; }
    void removeValidateBox();
    // Of every dialog box.
    void setOutSideTouchClose(bool closes);
    int getMaxZorder() const;

    void onEnter() override;
    bool onTouchBegan(const Touch& touch) override;

private:
    bool isDoubleTap(const Touch& touch) const;

    int m_lastTapTime = 0;
    OptionalPoint m_lastTap;
    bool m_locked = false;
};
