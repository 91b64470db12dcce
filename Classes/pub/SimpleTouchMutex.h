#pragma once

// Lent by a panel to its buttons and menus, so that no two of them are pressed at once. It is no thread lock.
class SimpleTouchMutex {
public:
    virtual ~SimpleTouchMutex() = default;

    virtual bool isTouchClicking() const { return m_touchClicking; }
    virtual void setTouchClicking(bool clicking) { m_touchClicking = clicking; }

private:
    bool m_touchClicking = false;
};
