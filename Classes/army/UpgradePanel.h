#pragma once

#include "army/InfoPanel.h"

// Shows what a building's next level brings and costs, and starts the upgrade. Made with make<UpgradePanel>(unit id).
class UpgradePanel : public InfoPanel {
public:
    static constexpr int kConfirmTag = 431;

    bool init(int buildingTag);

    void guide(int code) override;

private:
    void addConfirmButton(Vec2 position, Vec2 conditionPosition);
    void pay();
    void doUpdate();
    void startCountdown();
    void toRechange();
};
