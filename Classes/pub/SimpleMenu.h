#pragma once

#include <vector>

#include "pub/Engine.h"
#include "pub/SimpleTouchMutex.h"

// A menu that respects its panel's touch mutex and clicks on every release.
class SimpleMenu : public Menu {
public:
    static SimpleMenu* create(const std::vector<MenuItem*>& items = {});

    void setTouchMutex(SimpleTouchMutex* mutex) { m_touchMutex = mutex; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    SimpleTouchMutex* m_touchMutex = nullptr;
};
