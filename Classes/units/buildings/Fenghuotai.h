#pragma once

#include "units/Building.h"

// The beacon tower, which holds what the territory towns deliver and tells how they stand.
class Fenghuotai : public Building {
public:
    bool init(int level);

    // The heaps of silver and food, and the tip.
    void refreshStatus();
    void refreshStatusTip();

    void setMeVisible(bool visible) override;
    void updateOK(Node* sender) override;
    void selectAction(bool selected) override;
    MenuButtons genMenuBtns() override;

protected:
    void showLoss() override { refreshStatus(); }

private:
    // Null when there is nothing to tell.
    const char* tipKey() const;

    Weak<Sprite> m_silverHeap;
    Weak<Sprite> m_foodHeap;
};
