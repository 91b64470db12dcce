#pragma once

#include "units/Building.h"

// A tree or a rock. It cannot be moved; a worker clears it for a price, and it may yield yuanbao and experience.
class Obstacles : public Building {
public:
    bool init(int code, int size);

    // The remove button's handler: asks for a worker and for the price.
    void moveOffStart();
    // Without a sender the removal was finished at once, which the server has already been told.
    void moveOffDone(Node* sender);

    MenuButtons genMenuBtns() override;
    void setUpgradeFinishedTime(int seconds) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch&) override {}
    void touchEnded(const Touch* touch) override;

private:
    void doMoveOff();
    void moveOffStartIng();
    void giveRewards();
    void clearOk();
};
