#pragma once

#include "units/buildings/StorageBuilding.h"

// A producer: it fills over time, shows a bubble when there is enough, and delivers when tapped.
class EconomicBuilding : public StorageBuilding {
public:
    bool init(int code, int level, const std::string& bubblePicture);

    // The amount ready to collect.
    int workOutRes();
    // True when the tap was used, even if only to say that the storages are full.
    bool collect();
    // Writes the amount ready to collect into the building's record.
    void setStorage();
    // Null in a war.
    Button* getBubble() const { return m_bubble; }
    bool isBubbleShown() const { return m_bubble && m_bubble->isVisible(); }
    // While set, the bubble stays hidden.
    void setStorageFull(bool full) { m_storageFull = full; }

    MenuButtons genMenuBtns() override;
    bool onTouchBegan(const Touch& touch) override;
    void setMeVisible(bool visible) override;
    void setUpgradeFinishedTime(int seconds) override;
    void updateOK(Node* sender) override;
    // Brings the bubble up to date.
    void resGenLoop();

private:
    void genResource(const std::string& picture);
    void showBubble(bool overflowing);
    void hideBubble();
    int lastCollect();
    int roomInStorages() const;
    bool takeProduce();
    void deliver(int taken, int left);
    void showDelivery(int taken);
    void collectOK(const int& lastActionTime);
    CommonMenu* getCollect() const;
    void countFrom(int time);
    void setCollectButtonLit(bool lit);
    void sycnBuildingDto2DataBaseDtoActimTime();

    Ref<Button> m_bubble;
    bool m_storageFull = false;
    int m_lastCollect = 0;     // server seconds
    int m_lastCollectTap = 0;  // milliseconds
};
