#pragma once

#include "ui/MenuBase.h"

// Sells stamina for yuanbao. Whoever opens it has checked that a purchase is left today.
class BuyPhysicalPower : public MenuBase {
public:
    static BuyPhysicalPower* create() { return make<BuyPhysicalPower>(); }
    bool init();

    static int dailyAllowance();
    void closeAll() override;

private:
    void addFigure(float x, std::string_view captionKey, Node* figure);
    void buySPPCallBack();
    void doBuySPPCallBack();
};
