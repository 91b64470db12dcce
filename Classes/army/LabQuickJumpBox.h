#pragma once

#include "army/UnlockBox.h"

// Offers the next level of a research that is still behind a campaign stage. The lab's window handles the purchase.
class LabQuickJumpBox : public UnlockBox {
public:
    static LabQuickJumpBox* create(int code, int level, Callback onBuy) {
        return make<LabQuickJumpBox>(code, level, std::move(onBuy));
    }
    bool init(int code, int level, Callback onBuy) { return UnlockBox::init(code, level, false, std::move(onBuy)); }
};
