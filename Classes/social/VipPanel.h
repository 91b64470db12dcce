#pragma once

#include "ui/MenuBase.h"

// The player's VIP level, the way to the next one and what that one grants.
class VipPanel : public MenuBase {
public:
    static VipPanel* create() { return make<VipPanel>(); }
    bool init();

    void closeAll() override { close(); }
    bool onTouchBegan(const Touch& touch) override;

private:
    void addProgress(int level, int nextLevel);
    void addPrivileges(int level);

    Node* m_shopButton = nullptr;
};
